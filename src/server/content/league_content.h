#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/archive.h"
#include "game/arena/leagues/arena_league_data.h"
#include "server/content/schedule.h"

namespace velmora::server {

// One league of the arena maps: its cycles as they come round, and the structures of its map that players hold.
struct LeagueSchedule {
  // The league's key name, as the game names it.
  std::string league;
  // The structures, each as the game writes its location: "row,col:map".
  std::vector<std::string> tiles;
  // What the bots of its groups are called, in turn.
  std::vector<std::string> botNames;
  int32_t repeatDays = 0;
  velmora::ArenaCycle cycle;

  // The cycle that is running or, between two, the next.
  velmora::ArenaCycle RoundAt(int64_t now) const {
    return Scheduled<velmora::ArenaCycle>{cycle, repeatDays}.RoundAt(now);
  }

  void Fields(Archive& a) {
    a("league", league);
    a("tiles", tiles);
    a("botNames", botNames);
    a("repeatDays", repeatDays);
    a("cycle", cycle);
  }
};

}  // namespace velmora::server
