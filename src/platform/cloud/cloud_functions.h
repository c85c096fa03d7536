#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "platform/cloud/json.h"

namespace velmora {

class CloudChannel;

// A record travels as its JSON text.
using FunctionValue = std::variant<bool, int64_t, double, std::string, std::vector<std::string>>;
using FunctionParams = std::map<std::string, FunctionValue>;

class CloudFunctions final : public Tracked {
 public:
  // The function's reply, or a `CloudError` whose message is the function's own failure text.
  Task<Json> Call(std::string name, FunctionParams params);

 private:
  Inject<CloudChannel> channel;
};

}  // namespace velmora
