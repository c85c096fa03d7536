/*
 * Builds the data of a hero's upgrade offer in three steps: identity and title, rewards copied
 * from the templates of the hero's rarity and fitted to the hero, then the layout with the
 * faction's scenery. The configuration is only read, so one serves all heroes. The offer is
 * returned unstarted, and starting it is left to the caller.
 */
#include "game/shop/offers/hero_upgrade_offers_generator.h"

#include <stdexcept>

#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/enums/character_faction.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/offers/offer_data.h"
#include "game/heroes/character.h"
#include "game/player/items/item_ids.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/rewards/records/player_reward.h"
#include "game/shop/offers/hero_upgrade_offer_configuration.h"
#include "game/shop/offers/offer_layout_dto.h"

namespace velmora {

namespace {

namespace Upgrade = GameConsts::Shop::HeroUpgradeOffer;

// Seasons may be null. It matters for Seasonal heroes alone, for whom a missing manager, no
// current season or an empty background each lead to the woods.
std::string BackgroundFor(CharacterFaction faction, const ISeasonManager* seasons) {
  using enum CharacterFaction;
  switch (faction) {
    case Pirates:
      return "Offer_BG_Ship";
    case Amazonas:
      return "Offer_BG_IslandSand";
    case Goblins:
    case Duviris:
      return "Offer_BG_GoblinLands";
    case Cannibals:
      return "Offer_BG_DesertCannibals";
    case Barbarians:
      return "Offer_BG_Desert";
    case Tainted:
      return "Offer_BG_Tainted";
    case IronCity:
      return "Offer_BG_IronCity";
    case Seasonal: {
      const Ref<Season> season = seasons ? seasons->CurrentSeason() : nullptr;
      return season && !season->Config().offerBackground.empty() ? season->Config().offerBackground : "Offer_BG_Woods";
    }
    case GoldenVale:
    case ForestBattlegrounds:
    case MidlandPits:
    case Oasis:
    case SanitySprings:
      return "Offer_BG_Valor_Faction";
    default:
      // The forest's people, the dead, the hive, and those whom no scenery of their own serves.
      return "Offer_BG_Woods";
  }
}

}  // namespace

// The tier also sets the price that Offer::LocalizedPrice shows: Common gives tier 1 and $0.99,
// Rare $1.99, Epic and Legendary $2.99. A value outside these five reaches the throw.
int32_t HeroUpgradeOffersGenerator::CharacterRarityToOfferTier(ObjectRarity rarity) {
  switch (rarity) {
    case ObjectRarity::Uncommon:
    case ObjectRarity::Common:
      return 1;
    case ObjectRarity::Rare:
      return 2;
    case ObjectRarity::Epic:
    case ObjectRarity::Legendary:
      return 3;
  }
  throw std::invalid_argument("characterRarity has no conversion to offer tier");
}

Ref<OfferData> HeroUpgradeOffersGenerator::CreateHeroUpgradeOffer(const Character& hero,
                                                                  const HeroUpgradeOfferConfiguration& configuration) {
  const ObjectRarity rarity = hero.Rarity();
  // This id rests on rarity and internalId alone, so two heroes of one rarity share it. The longer
  // client id below adds the hero's BaseId and tells them apart.
  const std::string id = Upgrade::BuildOfferId(rarity, configuration.internalId);
  const auto offer = OfferData::Create(id, Upgrade::OFFER_TIME_HOURS, Format("client-{0}-{1}", id, hero.BaseId()), id);
  // The lower-case rarity names the text style around the hero's name, so the style sheet needs an
  // entry for each rarity that is offered.
  const std::string style = ToLower(ToString(rarity));
  offer->displayName = Format("<style=\"{0}\">{1}</style> {2}", style, hero.DisplayName(), Upgrade::TITLE_SUFFIX);
  offer->subtitle = configuration.subtitle;
  offer->currency = PurchaseCurrency::Fiat;
  offer->conditionType = OfferConditionType::EpisodeStart;
  offer->episodeCondition = {EpisodeType::Story, 0};
  offer->popupType = OfferPopupType::Both;
  const HeroUpgradeOfferConfigurationForRarity& forRarity = configuration.GetConfigurationForRarity(rarity);
  offer->ribbon = forRarity.ribbonValue;
  offer->tier = CharacterRarityToOfferTier(rarity);
  for (const Ref<PlayerReward>& model : forRarity.rewards) {
    // The templates belong to the shared configuration. Changing one in place would carry this
    // hero's items into later offers.
    const Ref<PlayerReward> reward = model->GetCopy();
    if (reward->IsItem() && reward->ItemType() == PurchaseableItemTypes::Tome) {
      // Only the tome's type is kept from the template. Its class is replaced by the hero's.
      const TomeType type = ConsumableItemSystem::ItemIdToTomeClassAndType(reward->itemId).first;
      reward->itemId = ConsumableItemSystem::TomeClassAndTypeToItemId(type, hero.ClassInfo().tomeClass);
    } else if (reward->rewardType == RewardType::evoItem) {
      // For an evoItem the item id is the hero's id, which Offer::GetFirstEvoItemCharacterId reads
      // back for analytics.
      reward->itemId = hero.BaseId();
    }
    offer->rewards.push_back(reward);
  }
  const auto layout = MakeRef<OfferLayoutDto>();
  layout->type = Upgrade::LAYOUT_TYPE;
  layout->characterId = hero.BaseId();
  layout->text = Upgrade::BUBBLE_DEFAULT_TEXT;
  // TryGet allows for an absent season manager, which BackgroundFor accepts as null.
  layout->background = BackgroundFor(hero.Faction(), seasonManager.TryGet());
  offer->layout = {layout};
  return offer;
}

}  // namespace velmora
