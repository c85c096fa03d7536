#pragma once

#include "game/data/enums/character_star_ranks.h"
#include "game/data/enums/chest_faction.h"
#include "screens/ui/tables/sprite_list.h"

namespace velmora {

// A picture and the name that goes with it.
struct NamedSprite {
  std::string name;
  SpriteRef sprite;

  void Bind(Binder& b);
};

// A picture that bears the badge of any chest faction; without a picture, the badges alone.
struct FactionalChestSprites {
  std::string picture;

  SpriteRef GetForFaction(ChestFaction faction) const;
};

struct ChestSprites {
  SpriteRef GetClosedSprite(ObjectRarity rarity, ChestFaction faction) const;
  SpriteRef GetOpenSprite(ObjectRarity rarity, ChestFaction faction) const;
  SpriteRef GetRarestClosedSprite() const { return GetClosedSprite(OBJECT_RARITY_ORDER.back(), ChestFaction::All); }
  SpriteRef GetFactionSpriteForChestFaction(ChestFaction faction) const {
    return iconFactionSprites.GetForFaction(faction);
  }

  FactionalChestSprites iconFactionSprites;
};

struct ArtifactsGeneralSprites {
  using SeriesInfo = NamedSprite;

  void Bind(Binder& b);
  SpriteRef BackgroundForArtifactRarity(ObjectRarity rarity) const { return backgroundsMap[rarity]; }

  SpriteList artifactTypes;
  SpriteList artifactTypesSliced;
  RaritySprites anvilsMap;
  RaritySprites backgroundsMap;
  SpriteRef unknownAnvil;
  std::vector<SeriesInfo> seriesInfo;
};

struct StarSprites {
  // Lit and unlit.
  using Pair = std::pair<SpriteRef, SpriteRef>;

  void Bind(Binder& b);
  // Every hero's stars are gold.
  Pair StarsByRank(CharacterStarRanks rank = CharacterStarRanks::Gold) const {
    return {activeSprites.At(rank), disabledSprites.At(rank)};
  }

  SpriteList activeSprites;
  SpriteList disabledSprites;
  SpriteList fullRankSprite;
  SpriteRef ascendedSprite;
};

struct HeroHeadSprites {
  void Bind(Binder& b);

  RaritySprites EmptyOrbsMap;
  RaritySprites EmptyHeroesMap;
  RaritySprites OrbsSlidersMap;
};

}  // namespace velmora
