#pragma once

#include <string>
#include <vector>

namespace velmora {

class Archive;

// Small talk for characters who have nothing of their own to say.
struct RandomDialogues {
  std::vector<std::string> texts;

  // One of them at random, or "..." when there are none.
  std::string Get() const;

  void Fields(Archive& a);
};

}  // namespace velmora
