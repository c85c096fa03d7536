/*
 * Creates and serializes the progress of a player's league quests, tied to one arena and cycle so
 * that it can be told apart from the progress of another round.
 */
#include "game/arena/leagues/arena_league_progress.h"

#include "core/json/archive.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/progress/quests/side_quest_data.h"
#include "game/progress/quests/side_quest_progress.h"

namespace velmora {

ArenaLeagueProgress::ArenaLeagueProgress(const ArenaLeagueData& data, const std::vector<Ref<SideQuestData>>& templates)
    : arenaType(data.arenaType), cycleId(data.cycle ? data.cycle->id : "") {
  for (const auto& quest : templates) {
    // Each level is tracked on its own: a quest with three entries in `variable1Levels` gets
    // levels 0, 1 and 2, and one with none gets no progress.
    for (int32_t level = 0; level < std::ssize(quest->variable1Levels); ++level) {
      progresses.push_back(MakeRef<SideQuestProgress>(quest->questID, QuestStatus::InProgress, level));
    }
  }
}

void ArenaLeagueProgress::Fields(Archive& a) {
  a("arenaType", arenaType);
  a("cycleId", cycleId);
  a("progresses", progresses);
  a("attackedIDs", attackedIDs);
  a("attackedLocations", attackedLocations);
}

}  // namespace velmora
