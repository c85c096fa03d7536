#pragma once

#include <array>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "engine/controls/toggle.h"
#include "engine/view.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/player/economy/i_purchaseable.h"
#include "game/rewards/records/reward_type.h"
#include "game/shop/shop/tile_item_use.h"
#include "screens/ui/dialogs/i_purchase_confirmation.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class ArtifactParamsList;
class CharacterAlertDialog;
class HeroOrbsSlider;
class IAnalyticsManager;
class IAudioManager;
class ISaveGameService;
class Mine;
class TextTimerVisuals;

namespace engine {
class Slider;
}  // namespace engine
class IVictoryAnimationManagerProvider;
class Player;
class RewardItemCell;
class ShopItem;

// Buys one of the game's own items for gold, diamonds or another in-game currency, once or by the dozen. An item for a
// building of the arena's maps is used on that building as soon as it is bought.
class ConfirmPurchase : public ModalPopup, public IPurchaseConfirmation {
 public:
  std::string AnalyticsName() const override { return "ConfirmPurchase"; }
  static constexpr std::array<int32_t, 3> AMOUNT_VALUES = {1, 10, 100};
  static constexpr const char* ERROR_PREFIX = TileItemUse::ERROR_PREFIX;
  static constexpr const char* ERROR_LOCAL_MAP = TileItemUse::ERROR_LOCAL_MAP;
  static constexpr const char* ERROR_NOT_CONNECTED = TileItemUse::ERROR_NOT_CONNECTED;
  static constexpr const char* ERROR_TRY_AGAIN = TileItemUse::ERROR_TRY_AGAIN;
  static constexpr char BUY_TEXT[] = "Buy";
  static constexpr char USE_HELD_TEXT[] = "Use";

  void Bind(Binder& b) override;
  void ShowConfirmPurchase(Ref<IPurchasableConsumableItem> item);
  // For an item used on the mine at that place.
  void ShowConfirmPurchase(Ref<IPurchasableConsumableItem> item, const OverworldLocation& mineLocation) override;
  void AmountPressed(bool isActive);
  void ConfirmPressed();
  // Pays, then grants. False, with nothing changed, when the player cannot pay.
  bool PurchasedItem(const Ref<IPurchasableConsumableItem>& purchased, int32_t amount);
  void Refresh();
  int32_t SelectedAmount() const { return selectedAmount; }
  Weak<CharacterAlertDialog> AlertDialog() const { return alertDialog; }
  // What a purchase of that kind gives.
  static RewardType GetRewardType(PurchaseableItemTypes kind);

  // After every completed purchase.
  Event<const Ref<IPurchasableConsumableItem>&> onPurchaseComplete;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  bool ShowsAmountChoice() const;
  // Orbs and artifacts of the tavern are granted here, and sold out until it restocks.
  void DeliverTavernItem(Player& player, const Ref<IPurchasableConsumableItem>& purchased);
  // Whether what is bought rises from the purchase button, as most kinds do.
  static bool RisesFromButton(const IPurchasableConsumableItem& purchased);
  // Gold that a purchase adds counts up in the top bar with its gain effects.
  static void ArmTopBar(const IPurchasableConsumableItem& purchased);
  void ShowPurchasedReward(const Ref<IPurchasableConsumableItem>& purchased, int32_t amount);
  void AttachAlert(Weak<CharacterAlertDialog> dialog);
  // The item goes to the building on the server; what went wrong gives the price back.
  void UseOnTile(Player& player, const Ref<IPurchasableConsumableItem>& purchased, int32_t amount, bool paid);
  // Says what kept the item from the building, while the dialog is there.
  static Task<> ShowTileItemUse(Task<std::string> use, Weak<ConfirmPurchase> self);
  // Whether the player holds, from a purchase that the building never took, as many of the item as it takes now.
  bool HoldsForTile(const Player& player, int32_t amount) const;
  // The mine at the dialog's place, whose news redraws the dialog.
  Ref<Mine> PurchaseMine() const;
  void ListenToMine(bool listen);

  Inject<ISaveGameService> saveGameService;
  Inject<IVictoryAnimationManagerProvider> victoryAnimations;
  Inject<TileItemUse> tileItemUse;
  Inject<IAudioManager> audioManager;
  Inject<IAnalyticsManager> analyticsManager;
  Weak<Text> description, amountText;
  std::vector<Weak<Toggle>> amountToggles;
  Weak<SceneObject> amountTogglesRow, ownedBox;
  Weak<Button> purchaseButton;
  Weak<Text> purchaseButtonText;
  Weak<Image> purchaseButtonIcon;
  Weak<Text> purchaseButtonLabel;
  Weak<ShopItem> shopItem;
  // A hero's orbs show how far they take the hero; an artifact shows itself and its stats in place of the shop's cell.
  Weak<HeroOrbsSlider> orbSlider;
  Weak<RewardItemCell> rewardCell;
  Weak<ArtifactParamsList> paramsList;
  // The dialog's box, where a purchase's reward rises.
  Weak<SceneObject> ConfirmPurchaseBoxTransform;
  Weak<SceneObject> maxAmountSliderContainer;
  Weak<engine::Slider> maxAmountSlider;
  Weak<TextTimerVisuals> maxValueTimer;
  // Behind the dialog: the arena's for a building of its maps.
  Weak<Image> purchaseBG;
  SpriteRef regularPurchaseBG, arenaPurchaseBG;
  Ref<IPurchasableConsumableItem> purchaseable;
  OverworldLocation purchaseLocation = OverworldLocation::Zero;
  // The mine that the purchase is for, heard while it is shown.
  Subscriptions heardOfMine{*this, Subscriptions::Until::Destroyed};
  int32_t selectedAmount = 1;
  Weak<CharacterAlertDialog> alertDialog;
};

}  // namespace velmora
