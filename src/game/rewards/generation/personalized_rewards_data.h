#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/data/enums/artifact_types.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/tables/per_enum_data.h"

namespace velmora {

class Archive;

VELMORA_ENUM(CacheKey, Hero = 0, ChestFactionAndLevel = 1, HeroFaction = 2, Artifact = 3, HeroClass = 4,
             ChestRarity = 6, TomeItemId = 7);

// The latest picks of each kind, oldest first, which the next picks avoid.
struct SelectionStrategyOutputQueuesData {
  PerRarityData<std::vector<int32_t>> heroesIdsPerRarity;
  std::vector<ChestFaction> factions;
  std::vector<int32_t> itemsIds;
  std::vector<TomeClass> tomeClasses;
  std::vector<ArtifactTypes> artifactTypesQueue;

  void Fields(Archive& a);
};

struct SelectionStrategyOutputCacheItem {
  std::string groupId;
  int32_t outputId = 0;
  CacheKey key = CacheKey::Hero;
  int64_t expiryMs = 0;

  void Fields(Archive& a);
};

// What each group of rewards has picked, oldest first.
struct SelectionStrategyOutputCacheData {
  std::vector<SelectionStrategyOutputCacheItem> items;

  void Fields(Archive& a);
};

// What keeps personalised rewards both steady and varied.
struct PersonalizedRewardsData {
  Ref<SelectionStrategyOutputQueuesData> queues = MakeRef<SelectionStrategyOutputQueuesData>();
  Ref<SelectionStrategyOutputCacheData> cache = MakeRef<SelectionStrategyOutputCacheData>();

  void Fields(Archive& a);
};

}  // namespace velmora
