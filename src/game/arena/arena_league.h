#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/arena/arena_types.h"

namespace velmora {

class SideQuest;
struct ArenaLeagueData;
struct ArenaLeagueProgress;

/// The local player's place in the competition of one arena type.
class ArenaLeague : public Tracked {
 public:
  /// The key of an arena's league on the backend.
  static std::string LeagueNameFromeArenaType(ArenaTypes arenaType);

  ArenaTypes GetArenaType() const;
  /// Whether the player is in a group of a cycle that has not ended.
  bool IsDataValid() const;
  int32_t SecondsToEndOfCycle() const;
  /// How many structures of one kind a player may hold.
  int32_t MaxCaptures() const;
  /// The tier of the player's group; 0 without data.
  int32_t CurrentPlayerTier() const;
  /// The personal quest that counts the league's score.
  int32_t CollectQuestID() const;
  /// The saved progress of this cycle's personal quests; empty outside a running cycle.
  Ref<ArenaLeagueProgress> PlayerLeagueProgress() const;
  /// The score on the local player's row of the leaderboard.
  int64_t LocalPlayerScore() const;

  Ref<ArenaLeagueData> data;
  std::vector<Ref<SideQuest>> personalQuests;
};

}  // namespace velmora
