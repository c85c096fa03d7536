/*
 * Narrows a pool of side quests to those the player can be offered now. IsEligible applies its
 * tests in a fixed order: flags and the day first, then the yes-or-no measures of
 * EligibilityOverride, and last a number from TargetActualCount compared with the desired one. A
 * new measure needs a case in one of those two switches, or it counts as 0. The player's state is
 * read afresh on each call and no result is kept.
 */
#include "game/progress/quests/generation/quest_availability_filter.h"

#include <algorithm>
#include <stdexcept>

#include "core/time/time_provider.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/side_quest_data.h"
#include "game/progress/story/saga_progress_data.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/player_data.h"

namespace velmora {

namespace {

using Measure = ConditionTargetCount;

// One below the cap of 100 that the gold kinds have, so a mine at 99 still counts and one at 100
// does not.
constexpr int32_t HIGHEST_UPGRADEABLE_MINE_LEVEL = 99;

bool Compare(int32_t actual, QuestComparator comparator, int32_t desired) {
  switch (comparator) {
    // Any number passes, so the desired count has no effect.
    case QuestComparator::None:
      return true;
    case QuestComparator::Equals:
      return actual == desired;
    case QuestComparator::NotEquals:
      return actual != desired;
    case QuestComparator::LesserThan:
      return actual < desired;
    case QuestComparator::GreaterThan:
      return actual > desired;
    case QuestComparator::LesserThanEquals:
      return actual <= desired;
    case QuestComparator::GreaterThanEquals:
      return actual >= desired;
  }
  // Every listed comparator has returned by now; only an unknown value gets this far, and it
  // throws rather than passing or failing the quest.
  throw std::out_of_range("Unknown quest comparator " + ToString(comparator));
}

template <class List, class Predicate>
int32_t CountOf(const List& list, Predicate matches) {
  return static_cast<int32_t>(std::ranges::count_if(list, matches));
}

bool IsOwnedArtifact(const Ref<PlayerConsumableItem>& item) {
  // A record whose amount has dropped to 0 does not count. Records are counted, not amounts, so
  // one record holding three of an artifact adds 1.
  return item->type == PurchaseableItemTypes::Artifact && item->itemAmount > 0;
}

bool IsUpgradeableExpedition(const Ref<Expedition>& expedition) {
  return expedition->IsExpeditionUnlocked() && expedition->AllowUpgrade() &&
         !expedition->UpgradeRequiresCastleUpgrade();
}

bool IsUpgradeableMine(const Ref<Mine>& mine) {
  // Places on a tournament's map are left out, as are mines whose next level waits on the castle.
  return mine->Status() != MineStatus::Locked && mine->Status() != MineStatus::Init && !mine->IsOnlineMine() &&
         mine->Level() <= HIGHEST_UPGRADEABLE_MINE_LEVEL && !mine->UpgradeRequiresCastleUpgrade();
}

bool DidCompleteStage(PlayerData& data, const std::string& stageId) {
  // Only progress on Normal difficulty is looked at, whatever the player is playing now.
  const Ref<StageProgress> progress = data.GetSagaProgressData(SagaDifficulty::Normal)->GetStageProgress(stageId);
  // An empty id never counts as completed, and a stage without a progress record counts as not
  // completed.
  return !stageId.empty() && progress && progress->DidComplete();
}

}  // namespace

std::vector<Ref<SideQuestData>> QuestAvailabilityFilter::GetAvailableQuests(
    std::vector<Ref<SideQuestData>> questPool) const {
  // The pool is the function's own copy of the list, so the caller's list keeps its quests; those
  // that remain keep their order.
  std::erase_if(questPool, [this](const auto& quest) { return !IsEligible(quest->questAvailability); });
  return questPool;
}

bool QuestAvailabilityFilter::IsEligible(const QuestAvailability& availability) const {
  if (availability.isMetadataOnly) return false;
  // Tested before the day, so a quest without a known measure is offered daily even if its record
  // names odd or even days.
  if (availability.targetCount == Measure::None || !IsDefined(availability.targetCount)) return true;
  if (!IsCurrentDayValid(availability)) return false;
  // An unconditional quest has still had to pass the day test above.
  if (!availability.isConditional) return true;
  // The test is whether there is an answer, not whether it is yes: a no is returned as it is, and
  // the comparator and desired count are then ignored.
  if (const std::optional<bool> isEligible = EligibilityOverride(availability)) return *isEligible;
  // With a castle at level 7, a quest asking for KingdomLevel GreaterThanEquals 5 compares 7 >= 5
  // and is offered.
  return Compare(TargetActualCount(availability), availability.comparator, availability.desiredCount);
}

bool QuestAvailabilityFilter::IsCurrentDayValid(const QuestAvailability& availability) const {
  if (availability.dailyAvailability == DailyAvailability::EveryDay) return true;
  // Parity is that of the day of the month, so the 31st and the 1st after it are both odd and an
  // odd-day quest is offered on two days running.
  const bool isEvenDay = timeProvider->Now().Day() % 2 == 0;
  return isEvenDay == (availability.dailyAvailability == DailyAvailability::EvenDay);
}

std::optional<bool> QuestAvailabilityFilter::EligibilityOverride(const QuestAvailability& availability) const {
  switch (availability.targetCount) {
    case Measure::UnlockedCampaigns:
      return unlockConditions->IsUnlocked(UnlockItemType::Campaigns);
    case Measure::UnlockedTournaments:
      return unlockConditions->IsUnlocked(UnlockItemType::Tournaments);
    case Measure::UnlockExpeditions:
      return unlockConditions->IsUnlocked(UnlockItemType::Expeditions);
    case Measure::UnlockGoldMine:
      return unlockConditions->IsUnlocked(UnlockItemType::GoldMine);
    case Measure::TrialsUnlocked:
      return unlockConditions->IsUnlocked(UnlockItemType::Ravezezo);
    case Measure::FeatureUnlocked:
      return unlockConditions->IsUnlocked(availability.unlockItemType);
    case Measure::SpecificTournamentUnlocked:
      return unlockConditions->IsTournamentUnlocked(availability.unlockTournamentType);
    case Measure::SpecificCampaignUnlocked:
      return unlockConditions->IsUnlocked(availability.unlockCampaignType);
    case Measure::CompletedStage:
      return DidCompleteStage(player.Data(), availability.stageToCompleteId);
    default:
      // No answer here means that the measure is a number, to be counted and compared instead.
      return std::nullopt;
  }
}

int32_t QuestAvailabilityFilter::TargetActualCount(const QuestAvailability& availability) const {
  PlayerData& data = player.Data();
  switch (availability.targetCount) {
    case Measure::CompletedStages:
      return data.GetStoryStagesCount(true, /*shouldStageBeUnlocked=*/false);
    case Measure::UncompletedStages:
      // Unlike the completed count above, this one asks for unlocked stages.
      return data.GetStoryStagesCount(false, /*shouldStageBeUnlocked=*/true);
    case Measure::UncompletedGuildStages:
      return data.GetGuildStagesCount(/*didComplete=*/false);
    case Measure::UnlockedGuilds:
      // Made a number so that the comparator applies: Equals 0 picks players whose guilds are
      // still locked.
      return player.AreGuildsUnlocked() ? 1 : 0;
    case Measure::Artifacts:
      return CountOf(data.consumableItems, IsOwnedArtifact);
    case Measure::UpgradeableExpeditions:
      return CountOf(player.GetExpeditionManager().Expeditions(), IsUpgradeableExpedition);
    case Measure::UpgradeableMines:
      return CountOf(player.Mines(), IsUpgradeableMine);
    case Measure::KingdomLevel:
      return data.kingdomData.kingdomLevel;
    default:
      // A measure without a case counts as 0, which still passes a test such as LesserThan 1.
      return 0;
  }
}

}  // namespace velmora
