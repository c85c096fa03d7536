#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/tables/per_enum_data.h"

namespace velmora {

class Archive;
struct FeaturedHeroEventData;
struct RewardBundle;
struct SummonConfigData;

// The player's state in one summon: its timers, and the counters towards a guaranteed hero.
struct SummonInstanceData {
  // The instance's own copy.
  Ref<SummonConfigData> config;
  int64_t startTime = 0;
  int64_t lastFreeSummonTime = 0;
  int32_t summonsSinceLastHero = 0;
  std::vector<int32_t> summonsSinceLastHeroPerRarity;  // legacy
  PerRarityData<int32_t> summonsSinceLastHeroPerRarityMap;
  int32_t summonsSinceLastFeaturedHero = 0;
  Ref<FeaturedHeroEventData> featuredHeroEventData;  // may be empty

  // Whether a featured-hero event runs in this summon now.
  bool HasActiveEvent() const;
  // The featured event's while it is active, else the summon's own.
  const RewardBundle& PossibleRewards() const;

  // Both in seconds; negative once the time has passed.
  int64_t TimerUntilFreeSummonIsReady() const;
  int64_t TimeUntilLimitExpires() const;
  bool HasFreeSummonReady() const;
  void UseFreeSummon();

  bool ShouldGuaranteeHero() const;
  bool ShouldGuaranteeHeroOfRarity(ObjectRarity objectRarity) const;
  bool ShouldGuaranteeFeaturedHero() const;

  int32_t SafeGetSummonsSinceLastHeroPerRarity(ObjectRarity objectRarity) const;
  void SafeIncreaseSummonsSinceLastHeroPerRarity(ObjectRarity objectRarity);
  void SafeResetSummonsSinceLastHeroPerRarity(ObjectRarity objectRarity);

  void Fields(Archive& a);
};

}  // namespace velmora
