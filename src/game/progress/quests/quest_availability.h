/*
 * Describes when a side quest may be drawn, as plain values: a day filter, a flag that rules it
 * out, and one comparison of a measured count with a desired one. The struct evaluates nothing
 * itself. Its defaults describe a quest open every day with no condition.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/text/enum.h"
#include "game/arena/arena_types.h"
#include "game/maps/areas/random_area_data.h"
#include "game/progress/unlocks/unlock_item_type.h"

namespace velmora {

class Archive;

// On which days of the month a quest may be drawn.
VELMORA_ENUM(DailyAvailability, EveryDay = 0, EvenDay = 1, OddDay = 2);

// What a quest's condition measures.
VELMORA_ENUM(ConditionTargetCount, None = 0, CompletedStages = 1, UncompletedStages = 2, Artifacts = 3,
             UnlockedCampaigns = 4, UnlockedTournaments = 5, UnlockedGuilds = 6, UnlockExpeditions = 7,
             UnlockGoldMine = 8, UncompletedGuildStages = 9, CompletedStage = 10, UpgradeableExpeditions = 11,
             UpgradeableMines = 12, TrialsUnlocked = 13, FeatureUnlocked = 14, SpecificTournamentUnlocked = 15,
             SpecificCampaignUnlocked = 16, KingdomLevel = 17);

// Explicit numbers make the values independent of the order in which they are listed, so a new
// comparator can go anywhere as long as it takes an unused number.
VELMORA_ENUM(QuestComparator, None = 0, Equals = 1, NotEquals = 2, LesserThan = 3, GreaterThan = 4,
             LesserThanEquals = 5, GreaterThanEquals = 6);

// When a generator may draw a side quest.
struct QuestAvailability {
  using Comparator = QuestComparator;

  bool isMetadataOnly = false;  // Never drawn.
  DailyAvailability dailyAvailability = DailyAvailability::EveryDay;
  bool isConditional = false;
  ConditionTargetCount targetCount = ConditionTargetCount::None;
  Comparator comparator = Comparator::None;
  int32_t desiredCount = 0;
  // Empty braces value-initialise these three, so a condition that does not use them still holds
  // defined values.
  UnlockItemType unlockItemType{};
  ArenaTypes unlockTournamentType{};
  CampaignType unlockCampaignType{};
  std::string stageToCompleteId;

  void Fields(Archive& a);
};

}  // namespace velmora
