#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"

namespace velmora {

class Season;
struct SeasonalChallengesData;
struct PlayerConsumableItem;

class ISeasonManager {
 public:
  virtual ~ISeasonManager() = default;

  // Empty between seasons, while seasons are switched off, and until the player has unlocked them.
  virtual Ref<Season> CurrentSeason() const = 0;
  bool HasActiveSeason() const { return CurrentSeason() != nullptr; }
  virtual bool IsHeroSeasonBoosted(int32_t characterId) const = 0;
  // The player's brews of the current season.
  virtual Ref<PlayerConsumableItem> SeasonalBrewItem() const = 0;

  // Finds out which season is current. False when that cannot be told; the season then stays as it was.
  virtual Task<bool> Refresh() = 0;
  // Whether a refresh has been asked for and has not answered yet.
  virtual bool IsRefreshing() const = 0;

  virtual SeasonalChallengesData& GetSeasonalChallengesData() const = 0;
  virtual void HandleChallengeProgressRewardCollected(int32_t rewardIndex) = 0;

  Event<> onSeasonEnded;
  // After a refresh that finds a season other than the one held: a new one, or a new record of it from the backend.
  Event<> onSeasonUpdated;
};

class ISeasonalBundleIdsProvider {
 public:
  virtual ~ISeasonalBundleIdsProvider() = default;

  // The store products of the current season.
  virtual std::vector<std::string> BundleIds() const = 0;
};

}  // namespace velmora
