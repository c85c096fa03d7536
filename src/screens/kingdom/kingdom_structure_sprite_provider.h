#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/progress/kingdom/i_kingdom_structure_sprite_provider.h"

namespace velmora {

// The pictures and templates of the kingdom's buildings by level.
struct KingdomStructureSpriteDataObject {
  struct LevelAndSprite {
    std::string sprite;
    int32_t level = 0;
  };
  struct LevelAndSpriteLookup {
    KingdomStructureType kingdomStructureType = KingdomStructureType::Treasury;
    std::vector<LevelAndSprite> levelAndSprites;
  };
  struct LevelAndPrefab {
    std::string prefab;
    int32_t level = 0;
  };
  struct LevelAndPrefabLookup {
    KingdomStructureType kingdomStructureType = KingdomStructureType::Treasury;
    std::vector<LevelAndPrefab> levelAndPrefabs;
  };

  // The kingdom's own pictures: the castle grows through five, the training grounds through three.
  static KingdomStructureSpriteDataObject Default();

  std::vector<LevelAndSpriteLookup> spriteByLevelCollection;
  std::vector<LevelAndPrefabLookup> prefabByLevelCollection;
};

class KingdomStructureSpriteProvider : public IKingdomStructureSpriteProvider {
 public:
  KingdomStructureSpriteProvider() : KingdomStructureSpriteProvider(KingdomStructureSpriteDataObject::Default()) {}
  explicit KingdomStructureSpriteProvider(KingdomStructureSpriteDataObject data) : data(std::move(data)) {}

  // The entry of the highest level not above `level`, the last such one in list order; the first entry below them all.
  std::string GetSpriteForKingdomStructure(KingdomStructureType type, int32_t level) const override;
  std::string GetTemplateForKingdomStructure(KingdomStructureType type, int32_t level) const override;

 private:
  KingdomStructureSpriteDataObject data;
};

}  // namespace velmora
