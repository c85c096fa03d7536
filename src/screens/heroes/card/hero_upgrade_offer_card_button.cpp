/*
 * Remembers the hero it is shown for, so that a tap can ask the offers controller about that hero;
 * having no controller counts as having no offer.
 */
#include "screens/heroes/card/hero_upgrade_offer_card_button.h"

#include "engine/templates/binder.h"
#include "screens/shop/offers/i_hero_upgrade_offer_ui_controller.h"

namespace velmora {

void HeroUpgradeOfferCardButton::Bind(Binder& b) { b("ButtonClicked", &HeroUpgradeOfferCardButton::ButtonClicked); }

void HeroUpgradeOfferCardButton::ShowFor(int32_t hero) {
  characterId = hero;
  IHeroUpgradeOfferUIController* offers = controller.TryGet();
  // Decided at the time of this call; an offer that comes or goes later needs another ShowFor.
  Object().SetActive(offers && offers->HasOfferFor(hero));
}

void HeroUpgradeOfferCardButton::ButtonClicked() {
  if (IHeroUpgradeOfferUIController* offers = controller.TryGet()) offers->ShowOffersFor(characterId);
}

}  // namespace velmora
