#pragma once

#include "screens/figures/pickable_display_params.h"
#include "screens/ui/dialogs/feature_unlocked_popup_data.h"
#include "screens/ui/guilds/guild_banner.h"
#include "screens/ui/tables/all_ability_sprites.h"
#include "screens/ui/tables/benefits_assets_data.h"
#include "screens/ui/tables/consumable_inventory_sprites.h"
#include "screens/ui/tables/small_sprite_tables.h"

namespace velmora {

enum class ArenaTypes : int32_t;
enum class CharacterWorldStatus : int32_t;

// The pictures that all screens share, as content/templates/ui/sprite_store.xml lists them.
class IPurchaseable;

class PrefabeStoreManager : public Component {
 public:
  using CharacterFactionInfo = NamedSprite;

  // The pictures of one arena: plain and in colour, its tiers, and the online maps that belong to it.
  struct ArenaSprites {
    SpriteRef whiteSprite;
    SpriteRef colorSprite;
    SpriteList tierSprites;
    std::vector<int32_t> mapIds;

    void Bind(Binder& b);
  };

  struct RandomAreaSprites {
    int32_t mapId = 0;
    SpriteRef sprite;

    void Bind(Binder& b);
  };

  // It is loaded when it is first asked for, and outlives the scenes.
  static const PrefabeStoreManager& Instance();
  static constexpr char TEMPLATE[] = "ui/sprite_store";

  void Bind(Binder& b) override;

  // Empty for an area that has none.
  SpriteRef SpriteForRandomArea(int32_t baseMapId) const;
  // A hero mining on an online map shows that map's arena; empty, with an error, for a status without a picture.
  SpriteRef SpriteForWorldStatus(CharacterWorldStatus status, int32_t mapId) const;
  const SpriteList& TierSpritesForArenaType(ArenaTypes type) const;
  // The picture of the currency that pays for it, now or once the holder has loaded it. Throws for a real-money
  // price, and for orbs, which have no one picture.
  void SpriteForPurchasableCurrency(const IPurchaseable& purchasable, AddressableSpriteHolder& holder,
                                    const SpriteCallback& onLoaded, const std::string& ownerId) const;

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
  // The pictures that an offer's bubble may name instead of its best reward's; the first is never named.
  SpriteList offerBubbleSprites;
  SpriteList worldStatusSprites;
  SpriteList holidaySprites;
  // By a chest faction's value: the badge of its chest level and the fill of the bar toward the next.
  SpriteList chestLevelFactionBadgeSprites;
  SpriteList chestLevelFactionProgressSprites;
  std::vector<CharacterFactionInfo> characterFactions;
  std::vector<RandomAreaSprites> randomAreaIcons;
  // By arena type.
  std::vector<ArenaSprites> arenaSprites;
  AllAbilitySprites abilitySprites;
  ConsumableInventorySprites inventorySprites;
  ArtifactsGeneralSprites artifactsGeneralSprites;
  ChestSprites chests;
  StarSprites starSprites;
  HeroHeadSprites headSprites;
  FeatureUnlockedPopupData featureUnlockedPopupData;
  GuildBannerSprites guildBannerSprites;
  BenefitsAssetsData benefitsAssetsData;
  PickableDisplayParams pickableDisplayParams;
};

}  // namespace velmora
