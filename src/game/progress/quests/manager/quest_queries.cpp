/*
 * Answers which quests are active for a type and which live event comes first. The Has... checks
 * start from GetActiveSideQuests, which picks the member set or the owner (league or live event)
 * that holds the quests. It returns the list by value, so a caller may sort or filter its copy,
 * but the Refs still point to the shared quests. Nothing here changes quests or progress.
 */
#include "game/progress/quests/player_side_quest_manager.h"

#include <algorithm>

#include "core/collections/sort.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_player.h"
#include "game/arena/i_local_arena_player_provider.h"
#include "game/events/i_live_events_manager.h"
#include "game/events/live_event.h"
#include "game/progress/quests/side_quest.h"

namespace velmora {

SideQuests PlayerSideQuestManager::GetActiveSideQuests(SideQuestType typeToGet, const std::string& subType) const {
  switch (typeToGet) {
    case SideQuestType::Lifetime: {
      SideQuests active;
      // The map also holds achievements that wait for a free slot; those are NotStarted and are
      // left out. Completed ones stay in the list.
      for (const auto& [id, quest] : questIdToSideQuest) {
        if (quest->Status() != QuestStatus::NotStarted) active.push_back(quest);
      }
      return active;
    }
    case SideQuestType::LiveEvent: {
      const Ref<LiveEvent> event = liveEventsManager ? liveEventsManager->TryGetEventById(subType) : nullptr;
      return event ? event->quests : SideQuests();
    }
    case SideQuestType::PvPArea:
      // An unknown cycle gives an empty list; the check has to come first because at() throws on a
      // missing key.
      if (!cycleIdToLeague.contains(subType)) return {};
      // Sorted by level, then by id: level 1 with id 9 comes before level 2 with id 3.
      return OrderBy(cycleIdToLeague.at(subType)->personalQuests,
                     [](const Ref<SideQuest>& quest) { return std::pair(quest->Level(), quest->QuestID()); });
    case SideQuestType::WeeklyTemplate:
      return weeklySideQuests;
    case SideQuestType::MonthlyTemplate:
      return monthlySideQuests;
    case SideQuestType::Seasonal:
      return seasonalSideQuests;
    case SideQuestType::SeasonalDaily:
      return seasonalDailySideQuests;
    // Any type without a case of its own, DailyTemplate included, gets today's set.
    default:
      return todaysSideQuests;
  }
}

bool PlayerSideQuestManager::HasQuestsMatchingStatus(SideQuestType type, QuestStatus status) const {
  return std::ranges::count(GetActiveSideQuests(type), status, &SideQuest::Status) > 0;
}

bool PlayerSideQuestManager::HasCompletedQuests() const {
  return HasCompletedDailyQuests() || HasCompletedWeeklyQuests() || HasCompletedMonthlyQuests();
}

std::vector<Ref<LiveEvent>> PlayerSideQuestManager::AllLiveEvents() const {
  return liveEventsManager ? liveEventsManager->AllLiveEvents() : std::vector<Ref<LiveEvent>>();
}

Ref<LiveEvent> PlayerSideQuestManager::FindLiveEvent(bool isGuildEvent) const {
  // The phase is the outer loop, so a live event wins wherever it stands: with A announced and B
  // live, in that order, the result is B.
  for (const auto isInPhase : {&LiveEvent::IsLive, &LiveEvent::IsPromotion}) {
    for (const Ref<LiveEvent>& event : AllLiveEvents()) {
      if (event->IsGuildEvent() == isGuildEvent && std::invoke(isInPhase, event)) return event;
    }
  }
  return nullptr;
}

Ref<LiveEvent> PlayerSideQuestManager::GetLiveEvent() const { return FindLiveEvent(/*isGuildEvent=*/false); }

}  // namespace velmora
