/*
 * Keeps and stores how far a player has come in each trial. Wins are counted per level, apart from
 * the highest unlocked level, so counting a win here does not unlock anything.
 */
#include "game/events/trials/ravezezo_progress_data.h"

#include <algorithm>

#include "core/json/archive.h"

namespace velmora {

void RavezezoLevelProgressData::Fields(Archive& a) {
  a("levelNumber", levelNumber);
  a("timesCompleted", timesCompleted);
}

int32_t SingleRavezezoProgressData::GetTimesCompleted(int32_t level) const {
  const auto found = std::ranges::find(perLevelData, level, &RavezezoLevelProgressData::levelNumber);
  // A level without an entry has not been won yet, so it counts as 0.
  return found == perLevelData.end() ? 0 : found->timesCompleted;
}

void SingleRavezezoProgressData::CompletedLevel(int32_t level) {
  const auto found = std::ranges::find(perLevelData, level, &RavezezoLevelProgressData::levelNumber);
  // The first win adds the entry and later ones raise it, which keeps one entry per level: two
  // wins of level 4 leave a single entry with 2.
  if (found == perLevelData.end()) {
    perLevelData.push_back({.levelNumber = level, .timesCompleted = 1});
  } else {
    ++found->timesCompleted;
  }
}

void SingleRavezezoProgressData::Fields(Archive& a) {
  a("ravezezoId", ravezezoId);
  a("maxUnlockedLevel", maxUnlockedLevel);
  a("perLevelData", perLevelData);
  a("customEvents", customEvents);
}

void RavezezoProgressData::Fields(Archive& a) { a("progressData", progressData); }

}  // namespace velmora
