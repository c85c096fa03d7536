#pragma once

#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/arena/arena_types.h"

namespace velmora {

class Archive;
struct ArenaLeagueData;
struct SideQuestData;
struct SideQuestProgress;

// The player's personal quests in one cycle of a league.
struct ArenaLeagueProgress {
  ArenaTypes arenaType = ArenaTypes::GoldenVale;
  std::string cycleId;
  std::vector<Ref<SideQuestProgress>> progresses;
  std::vector<std::string> attackedIDs;
  std::vector<std::string> attackedLocations;

  ArenaLeagueProgress() = default;
  // Starts every level of every quest.
  ArenaLeagueProgress(const ArenaLeagueData& data, const std::vector<Ref<SideQuestData>>& templates);

  void Fields(Archive& a);
};

}  // namespace velmora
