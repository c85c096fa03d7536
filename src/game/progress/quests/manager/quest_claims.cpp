/*
 * Decides when a side quest is complete and what a claim does to it. Evaluate measures a quest's
 * condition against the counters of its subdivision, and RefreshSideQuest turns a met condition
 * into the Completed status. ClaimSideQuest then collects the reward and either raises the quest
 * by a level or closes it. A closed quest is itself counted, which can move completionist quests.
 */
#include "game/progress/quests/player_side_quest_manager.h"

#include <algorithm>

#include "core/collections/sort.h"
#include "game/arena/arena_league.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/player/chests/player_chest_levels_manager.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/counters/i_player_actions_count_manager.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/progress/quests/quest_manager.h"
#include "game/progress/quests/side_quest.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

namespace {

// A chest is paid at the level that the player has with its faction now.
Ref<PlayerReward> GetAdjustedPlayerReward(Player& player, const Ref<PlayerReward>& reward) {
  if (!reward->IsChest()) return reward;
  const ChestFaction faction = PlayerChestProvider::SplitChestRewardVar1Data(*reward).faction;
  return PlayerChestProvider::GetAdjustedChestReward(reward,
                                                     player.ChestLevelsManager()->ChestLevelAndTotalXp(faction).first);
}

// It waits in the pool, one level higher, until it is drawn again.
void AdvanceAchievement(SideQuest& quest) {
  // The level goes up first, because the new condition and the gold reward are then worked out for
  // the level just reached.
  quest.SetLevel(quest.Level() + 1);
  quest.RefreshVictoryCondition();
  quest.AdjustRewards(GoldSystem::RewardForSideQuest(*quest.Data(), quest.AdjustedLevel(), -1));
  quest.SetStatus(QuestStatus::NotStarted);
}

}  // namespace

// Completion checks and displayed values both come through here, so they agree on the counters and
// the subdivision used.
ConditionProgress PlayerSideQuestManager::Evaluate(const SideQuest& quest) const {
  return QuestManager::DidCompleteCondition(quest.Data()->victoryCondition, *player, *actionCounters, &quest,
                                            SubdivisionIdFromSideQuest(quest));
}

int32_t PlayerSideQuestManager::CurrentValue(const SideQuest& quest) const { return Evaluate(quest).current; }

std::string PlayerSideQuestManager::SubdivisionIdFromSideQuest(const SideQuest& quest) const {
  // The subdivision comes from the owning league for a PvP quest, from the event's id for a live
  // event, and otherwise from the quest's own data. It is empty if no league holds the quest.
  if (quest.Type() == SideQuestType::PvPArea) {
    const Ref<ArenaLeague> league = LeagueFromSideQuest(quest);
    return league ? MakeLeagueSubdivisionId(*league) : "";
  }
  const auto event = quest.Data().As<LiveEventData>();
  return event ? event->id : quest.Data()->subdivisionId;
}

void PlayerSideQuestManager::RefreshSideQuest(SideQuest& quest) {
  const ConditionProgress progress = Evaluate(quest);
  if (quest.Type() == SideQuestType::Lifetime) {
    // Stored before the early return, so the lifetime counter follows the progress even while the
    // quest stays incomplete.
    actionCounters->SetSingleCounterActionCount(quest.QuestID(), SideQuestType::Lifetime, progress.current);
  }
  // Only a quest in progress can complete, so a repeated refresh doesn't announce it again.
  if (!progress.didComplete || quest.Status() != QuestStatus::InProgress) return;
  quest.SetStatus(QuestStatus::Completed);
  // The lists are sorted before the callback, so its listeners find them already in their new
  // order.
  SortQuests();
  onSideQuestComplete(quest);
}

// Takes a copy, since a completion reorders the lists.
void PlayerSideQuestManager::RefreshInProgressSideQuests(SideQuests quests) {
  for (const Ref<SideQuest>& quest : quests) {
    // The status is read when the loop reaches the quest, so one that was completed by an earlier
    // callback is skipped.
    if (quest->Status() == QuestStatus::InProgress) RefreshSideQuest(*quest);
  }
}

void PlayerSideQuestManager::RefreshActiveSideQuestProgress() {
  if (!player) return;
  // Comes first, so that the passes below work on the lists as they stand after any renewal.
  RefreshQuestListIfNeeded();
  RefreshInProgressSideQuests(GetActiveSideQuests(SideQuestType::Lifetime));
  RefreshInProgressSideQuests(todaysSideQuests);
  RefreshActiveLiveEvents();
  RefreshSeasonalQuestsProgress();
}

void PlayerSideQuestManager::RefreshSeasonalQuestsProgress() {
  RefreshInProgressSideQuests(seasonalSideQuests);
  RefreshInProgressSideQuests(seasonalDailySideQuests);
}

void PlayerSideQuestManager::RefreshActiveLiveEvents() {
  for (const Ref<LiveEvent>& event : AllLiveEvents()) RefreshInProgressSideQuests(event->quests);
}

void PlayerSideQuestManager::SortQuests() {
  for (SideQuests* set : {&todaysSideQuests, &weeklySideQuests, &monthlySideQuests}) {
    // Completed quests get the key false, the lower one, which puts those ready to claim at the
    // front. Quests in progress and claimed ones share the other key.
    SortBy(*set, [](const Ref<SideQuest>& quest) { return quest->Status() != QuestStatus::Completed; });
  }
}

SideQuestClaim PlayerSideQuestManager::ClaimSideQuest(Ref<SideQuest> quest) {
  // Also covers a second claim: the quest is then Claimed or has moved on, and an empty result is
  // returned.
  if (quest->Status() != QuestStatus::Completed) return {};

  SideQuestClaim claim{true, {}};
  // The reward is taken before the quest advances, since advancing replaces it with that of the
  // next level.
  if (quest->Reward()) claim.rewards.push_back(GetAdjustedPlayerReward(*player, quest->Reward()));
  if (quest->Type() == SideQuestType::Lifetime) {
    AdvanceAchievement(*quest);
  } else if (quest->Type() == SideQuestType::Seasonal && quest->Level() < quest->MaxLevel()) {
    // At its highest level a seasonal quest has nowhere to go and is closed like the others.
    AdvanceSeasonalQuest(*quest);
  } else {
    // The status must be set before CountClaim, which checks whether all the seasonal dailies are
    // claimed, this one included.
    quest->SetStatus(QuestStatus::Claimed);
    CountClaim(*quest);
  }
  RefreshQuestListIfNeeded();
  onSideQuestClaimed();
  return claim;
}

void PlayerSideQuestManager::AdvanceSeasonalQuest(SideQuest& quest) {
  quest.SetLevel(quest.Level() + 1);
  quest.RefreshVictoryCondition();
  ApplySeasonReward(quest);
  // The count may already meet the next level. If the levels ask for 5 and 10 and the count is 12,
  // claiming the first makes the second Completed at once. The status is set directly, so
  // onSideQuestComplete isn't raised.
  quest.SetStatus(Evaluate(quest).didComplete ? QuestStatus::Completed : QuestStatus::InProgress);
}

void PlayerSideQuestManager::CountClaim(const SideQuest& quest) {
  switch (quest.Type()) {
    case SideQuestType::DailyTemplate:
      Count(Quests::Completion);
      break;
    case SideQuestType::WeeklyTemplate:
      Count(Quests::CompleteAllWeekly);
      break;
    case SideQuestType::MonthlyTemplate:
      Count(Quests::CompleteAllMonthly);
      break;
    case SideQuestType::PvPArea:
      // Adds 1 to the completionist of the league that holds the quest. If none is found, a null
      // league is passed, which is logged there.
      UpdatePvPQuestProgress(Quests::OnlineCompletionist, LeagueFromSideQuest(quest).Get(), 1,
                             /*isProgressAbsolute=*/false);
      break;
    case SideQuestType::SeasonalDaily:
      if (std::ranges::all_of(seasonalDailySideQuests,
                              [](const auto& q) { return q->Status() == QuestStatus::Claimed; })) {
        Count(Quests::CompleteAllSeasonal);
        // Counting for a seasonal quest moves only its counter, so this pass is needed for the
        // quest to complete.
        RefreshSeasonalQuestsProgress();
      }
      break;
    default:
      break;
  }
  // Claiming the Completion quest itself also moves the two counters for finishing whole days.
  if (quest.QuestID() == ToQuestId(Quests::Completion)) {
    Count(Quests::CompleteAllDaily);
    Count(Quests::MonthlyCompleteAllDaily);
  }
}

}  // namespace velmora
