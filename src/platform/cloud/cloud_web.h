#pragma once

#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"

namespace velmora {

class CloudChannel;

// Plain downloads. They go to the game's server, never to another host.
class CloudWeb final : public Tracked {
 public:
  // The bytes at a download address or of a public page; fails with a `CloudError`.
  Task<std::string> Get(std::string url);
  // Whether any answer comes, even a refusal. Without an address it asks the server itself.
  Task<bool> CanReach(std::string url);

 private:
  Inject<CloudChannel> channel;
};

}  // namespace velmora
