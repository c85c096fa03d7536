/*
 * Filters the player's offers down to the open hero upgrades, sorts them, and passes the shop's
 * refresh on as its own event. No list is kept, so listeners ask again after the event.
 */
#include "game/shop/offers/hero_upgrade_offer_manager.h"

#include "core/collections/sort.h"
#include "core/time/timestamps.h"
#include "game/data/data_loader.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/heroes/character_base_data.h"
#include "game/shop/offers/offer_layout_dto.h"
#include "game/shop/offers/offers_view_model.h"

namespace velmora {

namespace {

// Without a layout or a known hero the offer ranks as Common, so it still gets a place in the
// order.
ObjectRarity HeroRarity(const Offer& offer) {
  const Ref<OfferLayoutDto> layout = offer.Data().Layout();
  const Ref<CharacterBaseData> hero = layout ? DataLoader::GetCharactersBaseDataByID(layout->characterId) : nullptr;
  return hero ? hero->charValue : ObjectRarity::Common;
}

}  // namespace

void HeroUpgradeOfferManager::Initialize() {
  offersViewModel->OnShopOffersRefreshed.Add(this, &HeroUpgradeOfferManager::ShopOffersRefreshed);
}

std::vector<Ref<Offer>> HeroUpgradeOfferManager::GetActiveHeroUpgradeOffers() {
  std::vector<Ref<Offer>> offers;
  for (const Ref<Offer>& offer : offersViewModel->GetPlayerOffers(false)) {
    if (offer->Data().IsHeroUpgrade() && !offer->DidPurchase() && IsInFuture(offer->EndTime(), *timeProvider))
      offers.push_back(offer);
  }
  // An Epic hero's offer precedes a Rare one's even if it ends later. Full ties keep the view
  // model's order.
  StableSort(offers, [](const Ref<Offer>& a, const Ref<Offer>& b) {
    const ObjectRarity rarityA = HeroRarity(*a), rarityB = HeroRarity(*b);
    if (rarityA != rarityB) return CompareToRarity(rarityA, rarityB) > 0;
    return a->EndTime() < b->EndTime();
  });
  return offers;
}

}  // namespace velmora
