#pragma once

#include <array>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "engine/controls/toggle.h"
#include "engine/view.h"
#include "game/player/economy/i_purchaseable.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class CharacterAlertDialog;
class ISaveGameService;
class IVictoryAnimationManagerProvider;
class Player;
class ShopItem;

// Buys one of the game's own items for gold, diamonds or another in-game currency, once or by the dozen.
class ConfirmPurchase : public ModalPopup {
 public:
  static constexpr std::array<int32_t, 3> AMOUNT_VALUES = {1, 10, 100};

  void Bind(Binder& b) override;
  void ShowConfirmPurchase(Ref<IPurchasableConsumableItem> item);
  void AmountPressed(bool isActive);
  void ConfirmPressed();
  // Pays, then grants. False, with nothing changed, when the player cannot pay.
  bool PurchasedItem(const Ref<IPurchasableConsumableItem>& purchased, int32_t amount);
  void Refresh();
  int32_t SelectedAmount() const { return selectedAmount; }

  // After every completed purchase.
  Event<const Ref<IPurchasableConsumableItem>&> onPurchaseComplete;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  bool ShowsAmountChoice() const;
  // Orbs and artifacts of the tavern are granted here, and sold out until it restocks.
  void DeliverTavernItem(Player& player, const Ref<IPurchasableConsumableItem>& purchased);
  void AttachAlert(Weak<CharacterAlertDialog> dialog);

  Inject<ISaveGameService> saveGameService;
  Inject<IVictoryAnimationManagerProvider> victoryAnimations;
  Weak<Text> description, amountText;
  std::vector<Weak<Toggle>> amountToggles;
  Weak<SceneObject> amountTogglesRow, ownedBox;
  Weak<Button> purchaseButton;
  Weak<Text> purchaseButtonText;
  Weak<Image> purchaseButtonIcon;
  Weak<ShopItem> shopItem;
  Ref<IPurchasableConsumableItem> purchaseable;
  int32_t selectedAmount = 1;
  Weak<CharacterAlertDialog> alertDialog;
};

}  // namespace velmora
