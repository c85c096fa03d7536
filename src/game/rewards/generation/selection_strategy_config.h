#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/text/enum.h"
#include "game/data/enums/artifact_types.h"
#include "game/data/enums/character_class.h"
#include "game/data/enums/character_faction.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/enums/object_rarity.h"
#include "game/player/items/item_kinds.h"

namespace velmora {

class Archive;

VELMORA_ENUM(SelectionStrategy, None = 0, RandomHero = 1, RandomChestFaction = 2, RandomArtifact = 3,
             RandomMissingHero = 4, RandomOwnedHero = 5, OwnedStrongestHero = 6, OwnedMostUsedHero = 7,
             TomeHeroClassMatch = 8, TomeClassByStrongestHero = 9, RandomTomeClass = 10);
VELMORA_ENUM(SelectionStrategyFilter, Rarity = 0, HeroFaction = 1, HeroId = 2, HeroClass = 3, ArtifactType = 4,
             ArtifactId = 5, ChestFaction = 6, TomeClass = 7, ArtifactStars = 8);

// What a filter lets through. Each kind of filter reads one of the lists.
struct StrategySelectionFilterConfigValue {
  std::vector<int32_t> ids;
  std::vector<ObjectRarity> rarities;
  std::vector<ChestFaction> chestFactions;
  std::vector<CharacterFaction> heroFactions;
  std::vector<CharacterClass> heroClasses;
  std::vector<ArtifactTypes> artifactTypes;
  std::vector<TomeClass> tomeClasses;
  std::vector<int32_t> artifactStars;

  bool operator==(const StrategySelectionFilterConfigValue&) const = default;
  void Fields(Archive& a);
};

struct StrategySelectionFilterConfig {
  SelectionStrategyFilter type = SelectionStrategyFilter::Rarity;
  StrategySelectionFilterConfigValue value;

  bool operator==(const StrategySelectionFilterConfig&) const = default;
  void Fields(Archive& a);
};

// How a personalised reward picks its hero, artifact, faction or tome.
struct SelectionStrategyConfig {
  SelectionStrategy strategy = SelectionStrategy::None;
  // A pick must pass them all.
  std::vector<StrategySelectionFilterConfig> filters;
  // Rewards of one group make the same pick.
  std::string groupId;

  bool operator==(const SelectionStrategyConfig&) const = default;
  void Fields(Archive& a);
};

}  // namespace velmora
