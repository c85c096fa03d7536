#pragma once

#include <optional>
#include <string>

#include "core/di/inject.h"
#include "core/time/date_time.h"
#include "game/rewards/generation/personalized_rewards_data.h"

namespace velmora {

class ITimeProvider;
class PersonalizedRewardsDataProvider;
struct GameConfiguration;

// What each group of rewards has chosen, so that an offer shows the same thing every time that it is built.
class SelectionStrategyOutputCache {
 public:
  // The oldest choice of the group answers.
  std::optional<int32_t> TryGet(const std::string& groupId, CacheKey key) const;
  void Put(const std::string& groupId, CacheKey key, int32_t outputId, TimeSpan timeToLive);

 private:
  Inject<PersonalizedRewardsDataProvider> provider;
  Inject<ITimeProvider> timeProvider;
};

// The last few choices of each kind, which the next ones avoid.
class SelectionStrategyOutputQueues {
 public:
  void AddHero(ObjectRarity rarity, int32_t characterId);
  void AddItem(int32_t itemId);
  void AddChestFaction(ChestFaction faction);
  void AddTomeClass(TomeClass tomeClass);
  void AddArtifactType(ArtifactTypes type);

  bool ContainsHero(ObjectRarity rarity, int32_t characterId) const;
  bool ContainsItem(int32_t itemId) const;
  bool ContainsChestFaction(ChestFaction faction) const;
  bool ContainsTomeClass(TomeClass tomeClass) const;
  bool ContainsArtifactType(ArtifactTypes type) const;

 private:
  Inject<PersonalizedRewardsDataProvider> provider;
  Inject<GameConfiguration> config;
};

}  // namespace velmora
