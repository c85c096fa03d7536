#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

class Archive;

// A fixed enemy party.
struct CustomEnemyDefinition {
  // Without them, level, rank and ascension come from the stage's enemy odds.
  bool customAttributes = false;
  int32_t level = 0;
  int32_t rank = 0;
  int32_t ascensionLevel = 0;
  std::vector<int32_t> characterIds;

  bool IsValid() const {
    return !customAttributes ||
           (level > 0 && rank > 0 && ascensionLevel >= 0 && rank >= ascensionLevel && !characterIds.empty());
  }

  void Fields(Archive& a);
};

}  // namespace velmora
