#pragma once

#include <string>
#include <vector>

#include "game/data/summons/summon_config_data.h"

namespace velmora {

// The tavern's summons, as they are authored. A season brings its own.
struct SummonDefinitions {
  std::vector<Ref<SummonConfigData>> fixedSummons;       // opened by their unlock condition
  std::vector<Ref<SummonConfigData>> unlockableSummons;  // opened by finding their tavern
  std::vector<Ref<SummonConfigData>> timeLimitedSummons;
  std::vector<std::string> icons;  // by iconSpriteIndex

  // An index outside the list is reported and gives the first icon.
  std::string SafelyGetIcon(int32_t index) const;

  void Fields(Archive& a);
};

}  // namespace velmora
