/*
 * Spreads one player action over everything that counts it: a daily, weekly or monthly quest, the
 * castle, seasonal missions and live events. Count and CountUnder wrap a single amount into an
 * activity, and UpdateSideQuestProgress does the routing. Counters are written before a quest is
 * refreshed, because the refresh reads them. Events turn the activity into points of their own and
 * keep counts under their own id.
 */
#include "game/progress/quests/player_side_quest_manager.h"

#include <algorithm>

#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/events/i_live_events_manager.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live/live_event_progress.h"
#include "game/events/live_event.h"
#include "game/events/live_events_score_utils.h"
#include "game/player/counters/i_player_actions_count_manager.h"
#include "game/player/player.h"
#include "game/player/resets/player_daily_data_manager.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/missions/mission_type.h"
#include "game/progress/quests/side_quest.h"

namespace velmora {

namespace {

// A quest for "Epic/Legendary" heroes counts what is reported under "Epic".
bool CountsSubdivision(const SideQuest& quest, const std::string& reported) {
  const std::string& own = quest.Data()->subdivisionId;
  // An empty report matches only quests without a subdivision. It has to be tested apart, since
  // find gives position 0 for an empty text and would match every quest.
  return own.empty() || (!reported.empty() && own.find(reported) != std::string::npos);
}

int32_t EventPoints(const LiveEventData& event, const QuestActivity& activity) {
  // Points are worked out part by part, as each part may have its own rate: {3, 1} and {2, 0} are
  // scored separately and then added. With a provider the amounts are ignored, and it is asked
  // once per part.
  int32_t points = 0;
  for (const QuestActivity::Part& part : activity.parts) {
    points += activity.scoreToAddProvider
                  ? activity.scoreToAddProvider(event)
                  : LiveEventsScoreUtils::GetScoreForActivity(event, part.amount, part.exchangeRateIndex);
  }
  return points;
}

}  // namespace

void PlayerSideQuestManager::Count(Quests counter, int32_t amount, const std::string& origin,
                                   int32_t exchangeRateIndex) {
  UpdateSideQuestProgress({.counter = counter, .parts = {{amount, exchangeRateIndex}}, .origin = origin});
}

void PlayerSideQuestManager::CountUnder(Quests counter, const std::string& subdivisionId, int32_t amount) {
  // Parts made here carry exchange rate index 0 and no origin.
  UpdateSideQuestProgress({.counter = counter, .parts = {{amount, 0}}, .subdivisionId = subdivisionId});
}

void PlayerSideQuestManager::UpdateSideQuestProgress(const QuestActivity& activity) {
  // Hooks rely on this check, so they can report before a player is set or with nothing to count.
  if (!player || activity.parts.empty()) return;
  // An action after midnight belongs to the new day. Unless that day's quests come first, it would count for
  // yesterday's, and be wiped with them the next time the quest log looks at the day.
  if (isLoaded && player->DailyDataManager().ShouldTriggerUpdate()) RefreshQuestListIfNeeded();
  const int32_t questId = ToQuestId(activity.counter);
  int32_t total = 0;
  for (const QuestActivity::Part& part : activity.parts) total += part.amount;

  // Looked up only after the day's renewal above, so that the quest found belongs to the current
  // lists.
  const Ref<SideQuest> quest = FindPeriodicQuest(questId);
  const bool countsForCastle = total != 0 && IsKingdomLevelCounter(questId);
  // Seasonal missions are updated here only when neither a periodic quest nor the castle takes the
  // count.
  if (quest || countsForCastle) {
    actionCounters->UpdateActionCount(questId, total, activity.subdivisionId);
  } else {
    UpdateSeasonalMissionIfApplicable(questId, total, activity.subdivisionId);
  }
  if (quest) {
    quest->onProgressUpdated();
    RefreshSideQuest(*quest);
  }
  // Reported once the counter holds the new amount. A total of 0 never gets here.
  if (countsForCastle) kingdomLevelManager->ReportCompletedMissionsCurrentLevel();

  for (const Ref<LiveEvent>& event : AllLiveEvents()) {
    // Events are matched apart from the quests, so one action can score in several live events
    // that share the quest id.
    if (event->data->questID == questId && event->IsLive()) ScoreLiveEvent(*event, activity, total);
  }
}

Ref<SideQuest> PlayerSideQuestManager::FindPeriodicQuest(int32_t questId) const {
  // The first match wins, in the order daily, weekly, monthly; an id found in two sets yields the
  // earlier one.
  for (const SideQuests* set : {&todaysSideQuests, &weeklySideQuests, &monthlySideQuests}) {
    const auto found = std::ranges::find(*set, questId, &SideQuest::QuestID);
    if (found != set->end()) return *found;
  }
  return nullptr;
}

void PlayerSideQuestManager::UpdateSeasonalMissionIfApplicable(int32_t questId, int32_t addToProgress,
                                                               const std::string& subdivisionId) {
  for (const SideQuests* set : {&seasonalSideQuests, &seasonalDailySideQuests}) {
    const auto found = std::ranges::find_if(*set, [&](const Ref<SideQuest>& quest) {
      return quest->QuestID() == questId && CountsSubdivision(*quest, subdivisionId);
    });
    // A set without a match doesn't end the search, so one action can count in both sets, for one
    // quest in each.
    if (found == set->end()) continue;
    const SideQuestData& quest = *(*found)->Data();
    // Uses the quest's subdivision and not the reported one: a report under "Epic" is stored under
    // "Epic/Legendary", where the quest looks for it.
    actionCounters->UpdateActionCount(questId, addToProgress, quest.subdivisionId, {}, quest.type);
  }
}

void PlayerSideQuestManager::ScoreLiveEvent(LiveEvent& event, const QuestActivity& activity, int32_t total) {
  const LiveEventData& data = *event.data;
  const int32_t points = EventPoints(data, activity);
  // An action worth nothing to the event leaves its tiers, score and reports untouched.
  if (points == 0) return;

  // Keyed by the event's id, so two events with the same quest id keep separate counts. What is
  // stored is points, not the raw amount.
  actionCounters->UpdateActionCount(data.questID, points, data.id);
  for (const Ref<SideQuest>& tier : SideQuests(event.quests)) {
    // Every tier receives all the points, up to its own target: 40 points take tiers of 50 and
    // 100, both at 30, to 50 and 70.
    tier->SetCurrProgress(std::min(tier->CurrProgress() + points, tier->TargetValue()));
    RefreshSideQuest(*tier);
  }
  // Listeners run before the overall score is raised, so during the callback it still holds the
  // old total. The analytics call below sends the new one.
  onLiveEventActivityAdded(event, points);
  event.progress->overallScore += points;

  if (!event.IsPersonalEvent()) {
    // The raw total and the points are sent side by side. A batch with mixed rates is reported
    // under the index of its first part.
    liveEventsManager->ReportEventActivity({.questId = data.questID,
                                            .eventId = data.id,
                                            .groupId = data.groupId,
                                            .amount = total,
                                            .origin = activity.origin,
                                            .scoreToAdd = points,
                                            .rarity = activity.parts.front().exchangeRateIndex,
                                            .rewardFaction = activity.chestFaction,
                                            .time = ToTimestamp(timeProvider->Now())});
  }
  liveEventsManager->ReportLiveEventPointsEarnedToAnalytics(
      data.id, points, event.progress->overallScore, data.groupingName.empty() ? "ClientUnknown" : data.groupingName);
}

void PlayerSideQuestManager::UpdateEventScore(int32_t questId, int32_t newTotalScore) {
  if (!player) return;
  for (const Ref<LiveEvent>& event : AllLiveEvents()) {
    if (!event->IsGuildEvent() || event->data->questID != questId) continue;
    // The new score replaces the old one instead of being added, so repeating a call with the same
    // total does no harm.
    event->progress->overallScore = newTotalScore;
    for (const Ref<SideQuest>& tier : SideQuests(event->quests)) {
      // Completed and claimed tiers keep their status, whatever the new total is.
      if (tier->Status() == QuestStatus::Completed || tier->Status() == QuestStatus::Claimed) continue;
      // Has to precede the refresh, which judges the tier by this counter.
      actionCounters->SetSingleCounterActionCount(questId, event->data->type, newTotalScore, event->data->id);
      RefreshSideQuest(*tier);
    }
  }
}

}  // namespace velmora
