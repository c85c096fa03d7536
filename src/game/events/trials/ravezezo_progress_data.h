#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/time/weekly_event.h"

namespace velmora {

class Archive;

struct RavezezoLevelProgressData {
  int32_t levelNumber = 0;
  int32_t timesCompleted = 0;

  void Fields(Archive& a);
};

// The player's progress in one trial. Levels count from 0.
class SingleRavezezoProgressData {
 public:
  SingleRavezezoProgressData() = default;
  explicit SingleRavezezoProgressData(std::string ravezezoId) : ravezezoId(std::move(ravezezoId)) {}

  const std::string& RavezezoId() const { return ravezezoId; }
  int32_t MaxUnlockedLevel() const { return maxUnlockedLevel; }
  int32_t GetTimesCompleted(int32_t level) const;
  // Extra windows in which the trial is open for this player.
  const std::vector<WeeklyEvent>& CustomEvents() const { return customEvents; }

  void UnlockNextLevel() { ++maxUnlockedLevel; }
  void CompletedLevel(int32_t level);
  void AddCustomEvent(const WeeklyEvent& weeklyEvent) { customEvents.push_back(weeklyEvent); }

  void Fields(Archive& a);

 private:
  std::string ravezezoId;
  int32_t maxUnlockedLevel = 0;
  std::vector<RavezezoLevelProgressData> perLevelData;
  std::vector<WeeklyEvent> customEvents;
};

// One record for each trial that the player has met.
struct RavezezoProgressData {
  std::vector<Ref<SingleRavezezoProgressData>> progressData;

  void Fields(Archive& a);
};

}  // namespace velmora
