/*
 * Shows or hides the first-purchase badge by one rule, checked again on creation, when the
 * allowance changes and after each granted purchase.
 */
#include "screens/shop/offers/bonus_offer.h"

#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/store/in_app_purchase_service.h"

namespace velmora {

void BonusOffer::Bind(Binder& b) {
  Component::Bind(b);
  b("badge", badge);
  b.Optional("allowBonuses", allowBonuses);
}

void BonusOffer::OnCreated() {
  Component::OnCreated();
  Refresh();
}

void BonusOffer::SetAllowBonuses(bool value) {
  // The exchange returns the old value, so setting the same value again does no work.
  if (std::exchange(allowBonuses, value) != value) Refresh();
}

void BonusOffer::Init(IInAppPurchaseService& purchases) {
  // A repeated Init with the same store keeps the one subscription; another store replaces it.
  if (store != &purchases) {
    heardOfStore.End();
    store = &purchases;
    heardOfStore.Add(store->onPurchaseSucceeded, &BonusOffer::OnPurchaseSucceeded);
  }
  Refresh();
}

bool BonusOffer::IsShown() const { return badge && badge->IsActiveSelf(); }

void BonusOffer::Refresh() {
  if (!badge) return;
  const ILocalPlayerProvider* players = localPlayerProvider.TryGet();
  const Ref<Player> player = players ? players->LocalPlayer() : nullptr;
  // Without a local player the badge stays hidden.
  badge->SetActive(allowBonuses && player && !player->HasPurchasedAnythingBefore());
}

}  // namespace velmora
