#pragma once

#include "screens/ui/dialogs/feature_unlocked_popup_data.h"
#include "screens/ui/tables/all_ability_sprites.h"
#include "screens/ui/tables/consumable_inventory_sprites.h"
#include "screens/ui/tables/small_sprite_tables.h"

namespace velmora {

// The pictures that all screens share, as content/templates/ui/sprite_store.xml lists them.
class PrefabeStoreManager : public Component {
 public:
  using CharacterFactionInfo = NamedSprite;

  struct RandomAreaIcon {
    int32_t mapId = 0;
    SpriteRef sprite;

    void Bind(Binder& b);
  };

  // It is loaded when it is first asked for, and outlives the scenes.
  static const PrefabeStoreManager& Instance();

  void Bind(Binder& b) override;

  // Empty for an area that has none.
  SpriteRef SpriteForRandomArea(int32_t baseMapId) const;

  SpriteRef goldSprite;
  SpriteRef diamondSprite;
  SpriteRef diamondsGoldSprite;
  SpriteRef diamondsPackCollectSprite;
  SpriteRef xpSprite;
  SpriteRef armyPowerSprite;
  SpriteRef trophySprite;
  SpriteRef treasuryIconSprite;
  SpriteRef trainDummySprite;
  SpriteRef hpSprite;
  SpriteRef messageSprite;
  SpriteRef watchAdSprite;
  SpriteRef regularBattleSprite;
  SpriteRef quickBattleSprite;
  SpriteRef resultOK;
  SpriteRef resultIssue;
  SpriteList characterClasses;
  SpriteList worldStatusSprites;
  SpriteList holidaySprites;
  std::vector<CharacterFactionInfo> characterFactions;
  std::vector<RandomAreaIcon> randomAreaIcons;
  AllAbilitySprites abilitySprites;
  ConsumableInventorySprites inventorySprites;
  ArtifactsGeneralSprites artifactsGeneralSprites;
  ChestSprites chests;
  StarSprites starSprites;
  HeroHeadSprites headSprites;
  FeatureUnlockedPopupData featureUnlockedPopupData;
};

}  // namespace velmora
