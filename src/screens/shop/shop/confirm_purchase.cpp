#include "screens/shop/shop/confirm_purchase.h"

#include "core/text/format.h"
#include "engine/audio/audio.h"
#include "engine/controls/toggle.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/analytics_consts.h"
#include "game/data/data_loader.h"
#include "game/heroes/evolution_item_data.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/player/rewards/player_reward.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/session/i_save_game_service.h"
#include "game/shop/shop/shop_catalogue.h"
#include "screens/shop/shop/shop_item.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/sprites/addressable_sprite_holder.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/theme/button_looks.h"

namespace velmora {

namespace {

constexpr Color AFFORDABLE = {1, 1, 1, 1};
constexpr Color UNAFFORDABLE = {1, 0, 0, 1};

}  // namespace

void ConfirmPurchase::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("description", description);
  b("amountText", amountText);
  b("amountToggles", amountToggles);
  b("amountTogglesRow", amountTogglesRow);
  b("ownedBox", ownedBox);
  b("purchaseButton", purchaseButton);
  b("purchaseButtonText", purchaseButtonText);
  b("purchaseButtonIcon", purchaseButtonIcon);
  b("shopItem", shopItem);
  b("AmountPressed", &ConfirmPurchase::AmountPressed);
  b("ConfirmPressed", &ConfirmPurchase::ConfirmPressed);
}

void ConfirmPurchase::ShowConfirmPurchase(Ref<IPurchasableConsumableItem> item) {
  purchaseable = std::move(item);
  shopItem->Init(purchaseable);
  shopItem->HidePrice();
  const PrefabeStoreManager& store = PrefabeStoreManager::Instance();
  SetButtonState(*purchaseButton, purchaseable->Currency());
  if (purchaseable->Currency() == PurchaseCurrency::ConsumableItem) {
    // An item that pays, such as the forge's hammers, shows its own picture.
    if (const auto holder = shopItem->Object().Get<AddressableSpriteHolder>()) {
      const Weak<Image> icon = purchaseButtonIcon;
      store.SpriteForPurchasableCurrency(
          *purchaseable, *holder,
          [icon](const SpriteRef& sprite) {
            if (icon) icon->SetSprite(sprite);
          },
          "purchaseButtonIcon");
    }
  } else {
    purchaseButtonIcon->SetSprite(purchaseable->Currency() == PurchaseCurrency::Gold ? store.goldSprite
                                                                                     : store.diamondSprite);
  }
  description->SetText(purchaseable->ConsumableItem().DisplayDescription());
  Refresh();
  Show();
}

bool ConfirmPurchase::ShowsAmountChoice() const {
  return purchaseable && ShopCatalogue::AllowsAmountChoice(purchaseable->ConsumableItem());
}

void ConfirmPurchase::OnEnabled() {
  ModalPopup::OnEnabled();
  if (const Ref<Player> player = LocalPlayer()) {
    player->onPlayerInventoryChanged.Remove(this, &ConfirmPurchase::Refresh);
    player->onPlayerInventoryChanged.Add(this, &ConfirmPurchase::Refresh);
  }
  amountTogglesRow->SetActive(ShowsAmountChoice());
  if (ShowsAmountChoice()) {
    AmountPressed(true);
  } else {
    selectedAmount = 1;
    Refresh();
  }
}

void ConfirmPurchase::OnDisabled() {
  ModalPopup::OnDisabled();
  // The next opening starts again at one.
  for (const Weak<Toggle>& toggle : amountToggles) toggle->SetOnWithoutNotify(false);
  if (!amountToggles.empty()) amountToggles.front()->SetOnWithoutNotify(true);
  if (alertDialog) alertDialog->Dismiss(false);
  alertDialog.Reset();
  if (const Ref<Player> player = LocalPlayer())
    player->onPlayerInventoryChanged.Remove(this, &ConfirmPurchase::Refresh);
}

void ConfirmPurchase::AmountPressed(bool isActive) {
  if (!isActive || !purchaseable) return;
  size_t index = 0;
  for (size_t i = 0; i < amountToggles.size(); ++i) {
    if (amountToggles[i]->IsOn()) {
      index = i;
      break;
    }
  }
  const Ref<Player> player = LocalPlayer();
  if (!ShowsAmountChoice()) {
    selectedAmount = 1;
  } else if (index < AMOUNT_VALUES.size()) {
    selectedAmount = AMOUNT_VALUES.at(index);
  } else {
    selectedAmount = player ? ShopCatalogue::MaxAmount(*player, purchaseable->ConsumableItem()) : 1;
  }
  Refresh();
}

void ConfirmPurchase::Refresh() {
  if (!purchaseable) return;
  const Ref<Player> player = LocalPlayer();
  const ConsumableItemData& item = purchaseable->ConsumableItem();
  purchaseButton->SetInteractable(true);
  ownedBox->SetActive(item.inventoryItem);
  if (item.inventoryItem && player) amountText->SetText(Format("x{0}", player->ItemAmount(item.type, item.itemID)));
  const bool affordable = player && GoldSystem::CanPlayerPurchase(*player, *purchaseable, selectedAmount);
  purchaseButtonText->SetText(Format("{0:n0}", static_cast<int64_t>(purchaseable->Price()) * selectedAmount));
  purchaseButtonText->SetColor(affordable ? AFFORDABLE : UNAFFORDABLE);
}

void ConfirmPurchase::ConfirmPressed() {
  const Ref<Player> player = LocalPlayer();
  if (!player || !purchaseable) return;
  if (GoldSystem::CanPlayerPurchase(*player, *purchaseable, selectedAmount)) {
    PurchasedItem(purchaseable, selectedAmount);
    return;
  }
  switch (purchaseable->Currency()) {
    case PurchaseCurrency::Diamonds:
      if (const auto screens = MapScreensManager::NullableInstance()) screens->ShowDiamondsShop();
      CloseIfShowing();
      return;
    case PurchaseCurrency::Gold: {
      const auto dialog =
          CharacterAlertDialog::LoadGoldNeededDialog("Purchase Item", purchaseable->Price() * selectedAmount);
      AttachAlert(dialog);
      if (!dialog) return;
      dialog->onAccept.Add(this, &ConfirmPurchase::ConfirmPressed);
      dialog->onShopOpened.Add(this, [self = Weak(this)] {
        if (self) self->CloseIfShowing();
      });
      return;
    }
    default:
      AttachAlert(CharacterAlertDialog::LoadDefaultDialog("My lord, we need more resources to purchase this"));
  }
}

bool ConfirmPurchase::PurchasedItem(const Ref<IPurchasableConsumableItem>& purchased, int32_t amount) {
  const Ref<Player> player = LocalPlayer();
  if (!player || !GoldSystem::CanPlayerPurchase(*player, *purchased, amount)) return false;
  if (!purchased->ConsumableItem().PurchaseItem(*player, *purchased, amount, true)) return false;
  GetAudio().PlayEffect("ui/purchase");
  DeliverTavernItem(*player, purchased);
  const bool hadSale = purchased->Sale() != nullptr;
  onPurchaseComplete(purchased);
  if (hadSale) {
    shopItem->Init(purchased);
    shopItem->HidePrice();
  }
  Refresh();
  saveGameService->RequestSaveGame(true);
  return true;
}

void ConfirmPurchase::DeliverTavernItem(Player& player, const Ref<IPurchasableConsumableItem>& purchased) {
  Ref<PlayerReward> reward;
  if (const Ref<EvolutionItemData> pack = purchased.As<EvolutionItemData>()) {
    reward = MakeRef<PlayerReward>(RewardType::evoItem, pack->ItemValue(), pack->itemID);
    // Sold out until the tavern restocks.
    pack->value = 0;
  } else if (const Ref<ArtifactData> artifact = purchased.As<ArtifactData>()) {
    reward = PlayerReward::PlayerRewardArtifact(artifact->itemID);
    artifact->wasPurchased = true;
  } else {
    return;
  }
  const std::string source = GameConsts::Analytics::RewardSources::SHOP_CURRENCY(purchased->Currency());
  Close();
  // The overlay keeps them as earned until they are collected.
  if (const auto presentation = victoryAnimations->Get(); presentation.IsOk()) {
    presentation.Value()->PresentReward(reward, source);
  } else {
    player.CollectReward(*reward, source);
  }
}

void ConfirmPurchase::AttachAlert(Weak<CharacterAlertDialog> dialog) {
  alertDialog = std::move(dialog);
  if (!alertDialog) return;
  alertDialog->onDismissed.Add(this, [self = Weak(this)] {
    if (self) self->alertDialog.Reset();
  });
}

}  // namespace velmora
