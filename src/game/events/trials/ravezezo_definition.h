#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/time/weekly_event.h"
#include "game/battle/board/battle_map_config.h"
#include "game/campaigns/records/army_by_waves.h"
#include "game/data/enums/battle_scenery.h"
#include "game/data/tables/int_range.h"
#include "game/player/items/item_kinds.h"
#include "game/rewards/stages/reward_scale.h"
#include "game/rewards/tables/i_reward_data_container.h"

namespace velmora {

// A ladder of fixed boss battles that pays in the tomes of one class.
struct RavezezoDefinition {
  struct LevelDefinition {
    ArmyByWaves enemyArmy;
    BattleMapConfig battleMapConfig;
    std::vector<RewardBundleWithDrawAmount> rewardBundleWithDrawAmounts;
    std::vector<RewardScale> rewardScales;

    void Fields(Archive& a);
  };

  struct EnergyRange {
    IntRange levelRange;  // Levels count from 0, and both ends are inside.
    int32_t energyCost = 0;

    void Fields(Archive& a);
  };

  std::string id;  // The key of its saved progress.
  std::string displayName;
  std::vector<EnergyRange> energyRanges;
  std::vector<LevelDefinition> levelsDefinitions;
  BattleScenery scenery{};
  std::string rewardIcon;
  std::string descriptionText;
  std::vector<RepeatingWeeklyEvent> repeatingWeeklyEvents;
  // Turns every tome among the rewards into one of the trial's class.
  bool shouldAdjustTomesToMatchType = true;
  TomeClass tomeClass{};
  // A trial that is not timed is always open.
  bool isTimedTrial = false;
  // The first is shown in the list of trials.
  std::vector<int32_t> bossCharacterId;

  void Fields(Archive& a);
};

}  // namespace velmora
