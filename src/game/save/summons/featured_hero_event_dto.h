#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/text/enum.h"
#include "game/data/enums/object_rarity.h"
#include "game/rewards/stages/reward_probability.h"

namespace velmora {

class Archive;

VELMORA_ENUM(FeaturedHeroType, Random = 0, ExplicitHero = 1, MaxOrbs = 2, MissingHero = 3);

// A featured-hero event as the backend announces it.
struct FeaturedHeroEventDto {
  struct Featured {
    FeaturedHeroType typeId = FeaturedHeroType::Random;
    int32_t heroId = 0;
    int32_t weightMultiplier = 0;
    std::vector<ObjectRarity> rarities;

    void Fields(Archive& a);
  };

  struct UI {
    int32_t id = 0;

    void Fields(Archive& a);
  };

  std::string id;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t summonId = 0;
  std::string minAppVersion;
  // The event's own reward table, if it has one.
  std::vector<Ref<RewardProbability>> configuration;
  Featured featured;
  UI ui;

  bool IsRunning() const;
  // Running, and meant for this version of the game.
  bool IsRelevant() const;

  void Fields(Archive& a);
};

}  // namespace velmora
