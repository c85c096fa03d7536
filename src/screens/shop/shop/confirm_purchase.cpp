/*
 * Runs a purchase dialog from opening to delivery. ShowConfirmPurchase stores the item and its
 * place, enabling the dialog picks the amount, and Refresh draws from those fields and the player,
 * again whenever the inventory or the mine reports a change. ConfirmPressed either hands over to
 * PurchasedItem or tells the player what is short. PurchasedItem pays unless the items are held
 * already, delivers, shows the reward, sends a building's item to its place, tells listeners,
 * redraws and asks for a save, in that order. The lambdas given to the timer and the alerts hold
 * weak handles, since the dialog may be gone when they run.
 */
#include "screens/shop/shop/confirm_purchase.h"

#include <algorithm>

#include "core/text/format.h"
#include "core/text/number_text.h"
#include "engine/audio/audio.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/analytics_consts.h"
#include "game/data/data_loader.h"
#include "game/heroes/evolution_item_data.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/consumable_item_system.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/session/i_save_game_service.h"
#include "game/shop/shop/shop_catalogue.h"
#include "screens/shop/shop/shop_item.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/sliders/hero_orbs_slider.h"
#include "screens/ui/sprites/addressable_sprite_holder.h"
#include "screens/ui/stats/artifact_params_list.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/theme/button_looks.h"
#include "screens/ui/timers/text_timer_visuals.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

namespace {

// Colors of the price on the button: red marks a price the player cannot pay, though the button
// stays pressable.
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
  // Parts bound as optional may be absent from a layout, so the code below tests them before use.
  b.Optional("purchaseButtonLabel", purchaseButtonLabel);
  b("shopItem", shopItem);
  b.Optional("orbSlider", orbSlider);
  b.Optional("rewardCell", rewardCell);
  b.Optional("paramsList", paramsList);
  b.Optional("ConfirmPurchaseBoxTransform", ConfirmPurchaseBoxTransform);
  b.Optional("maxAmountSliderContainer", maxAmountSliderContainer);
  b.Optional("maxAmountSlider", maxAmountSlider);
  b.Optional("maxValueTimer", maxValueTimer);
  b.Optional("purchaseBG", purchaseBG);
  b.Optional("regularPurchaseBG", regularPurchaseBG);
  b.Optional("arenaPurchaseBG", arenaPurchaseBG);
  b("AmountPressed", &ConfirmPurchase::AmountPressed);
  b("ConfirmPressed", &ConfirmPurchase::ConfirmPressed);
}

void ConfirmPurchase::ShowConfirmPurchase(Ref<IPurchasableConsumableItem> item) {
  // The zero location stands for a purchase that is tied to no building.
  ShowConfirmPurchase(std::move(item), OverworldLocation::Zero);
}

void ConfirmPurchase::ShowConfirmPurchase(Ref<IPurchasableConsumableItem> item, const OverworldLocation& mineLocation) {
  // The old mine is dropped before the item and place change, so its news cannot redraw the dialog
  // halfway through the switch.
  ListenToMine(false);
  purchaseable = std::move(item);
  purchaseLocation = mineLocation;
  analyticsManager->ReportConfirmPurchaseShown(purchaseable->PurchaseAnalyticsName());
  if (purchaseBG) {
    // When the chosen background is not set, the image keeps the sprite it has.
    const SpriteRef& background = purchaseLocation.IsInOnlineMap() ? arenaPurchaseBG : regularPurchaseBG;
    if (background) purchaseBG->SetSprite(background);
  }
  // PurchaseMine reads purchaseLocation, so listening can start only once the new place is stored.
  ListenToMine(true);
  shopItem->Init(purchaseable);
  shopItem->HidePrice();
  const PrefabeStoreManager& store = PrefabeStoreManager::Instance();
  SetButtonState(*purchaseButton, purchaseable->Currency());
  if (purchaseable->Currency() == PurchaseCurrency::ConsumableItem) {
    // An item that pays, such as the forge's hammers, shows its own picture.
    if (const auto holder = shopItem->Object().Get<AddressableSpriteHolder>()) {
      // The callback keeps a weak handle to the image alone, so a sprite that arrives after the
      // image is gone is dropped.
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
  // This draw uses the amount left from before; OnEnabled chooses the amount anew and draws again.
  Refresh();
  Show();
}

bool ConfirmPurchase::ShowsAmountChoice() const {
  // OnEnabled may ask this before an item was given, hence the test for one.
  return purchaseable && ShopCatalogue::AllowsAmountChoice(purchaseable->ConsumableItem());
}

void ConfirmPurchase::OnEnabled() {
  ModalPopup::OnEnabled();
  if (const Ref<Player> player = LocalPlayer())
    UntilDisabled().Add(player->onPlayerInventoryChanged, &ConfirmPurchase::Refresh);
  amountTogglesRow->SetActive(ShowsAmountChoice());
  if (ShowsAmountChoice()) {
    // Passing true makes AmountPressed read the toggles as they stand, so the amount matches the
    // toggle that is lit.
    AmountPressed(true);
  } else {
    // Without a choice of amount, a 10 or 100 left from an earlier item must not carry over.
    selectedAmount = 1;
    Refresh();
  }
}

Ref<Mine> ConfirmPurchase::PurchaseMine() const {
  const Ref<Player> player = LocalPlayer();
  if (!player || purchaseLocation.IsZero()) return nullptr;
  // Both a missing player and a zero place give null, which callers take as no mine to count or
  // hear.
  return player->GetOrCreatePlayerMine(purchaseLocation);
}

void ConfirmPurchase::ListenToMine(bool listen) {
  // Ending first keeps at most one mine subscribed, however often this is called. The subscription
  // is set to last until the dialog is destroyed, not until it is disabled, so OnDisabled has to
  // end it by hand.
  heardOfMine.End();
  if (!listen) return;
  if (const Ref<Mine> mine = PurchaseMine())
    heardOfMine.Add(mine->onOnlineRelatedDataChanged, &ConfirmPurchase::Refresh);
}

void ConfirmPurchase::OnDisabled() {
  ModalPopup::OnDisabled();
  ListenToMine(false);
  // The next opening starts again at one.
  for (const Weak<Toggle>& toggle : amountToggles) toggle->SetOnWithoutNotify(false);
  // Set without notifying, so that closing the dialog does not run AmountPressed. The first toggle
  // stands for AMOUNT_VALUES[0], which is 1.
  if (!amountToggles.empty()) amountToggles.front()->SetOnWithoutNotify(true);
  // An alert opened from this dialog closes with it; the handle is then cleared, whether or not
  // the dismissal reached the onDismissed handler.
  if (alertDialog) alertDialog->Dismiss(false);
  alertDialog.Reset();
}

void ConfirmPurchase::AmountPressed(bool isActive) {
  // Switching from one toggle to another also reports the one that goes off, and that report is
  // ignored.
  if (!isActive || !purchaseable) return;
  // The index stays 0 when no toggle is on, which selects an amount of 1.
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
    // Toggles match AMOUNT_VALUES by position: the third has index 2 and gives 100. A fourth has
    // index 3, past the end of the array, and falls to the branch below.
    selectedAmount = AMOUNT_VALUES.at(index);
  } else {
    // The last toggle means as many as the catalogue allows this player, so the number is worked
    // out at the press and not stored in the table.
    selectedAmount = player ? ShopCatalogue::MaxAmount(*player, purchaseable->ConsumableItem()) : 1;
  }
  Refresh();
}

void ConfirmPurchase::Refresh() {
  // Inventory news can arrive before an item was given. From here on the optional parts are
  // switched off and then only those that suit the item come back, so nothing remains from the
  // previous item.
  if (!purchaseable) return;
  const Ref<Player> player = LocalPlayer();
  const ConsumableItemData& item = purchaseable->ConsumableItem();
  purchaseButton->SetInteractable(true);
  if (orbSlider) orbSlider->Object().SetActive(false);
  if (paramsList) paramsList->Object().SetActive(false);
  if (rewardCell) rewardCell->Object().SetActive(false);
  shopItem->Object().SetActive(true);
  const Ref<ArtifactData> artifact = purchaseable.As<ArtifactData>();
  // Artifacts show an owned count even when they are not marked as inventory items.
  const bool showsOwned = item.inventoryItem || artifact;
  ownedBox->SetActive(showsOwned);
  if (showsOwned && player) amountText->SetText(Format("x{0}", player->ItemAmount(item.type, item.itemID)));
  if (!item.inventoryItem && item.type == PurchaseableItemTypes::EvoPack && orbSlider && player) {
    orbSlider->Object().SetActive(true);
    orbSlider->Init(player, item.itemID);
  } else if (!item.inventoryItem && artifact && rewardCell && paramsList) {
    shopItem->Object().SetActive(false);
    rewardCell->Object().SetActive(true);
    rewardCell->LoadReward(player, PlayerReward::PlayerRewardArtifact(artifact->itemID), false);
    paramsList->Object().SetActive(true);
    paramsList->LoadWithArtifact(*artifact, nullptr);
  }
  if (item.type == PurchaseableItemTypes::TileItem) {
    // Each protection that a mine has had makes the next one cost a price more.
    const Ref<Mine> mine = PurchaseMine();
    // This replaces any amount chosen by toggle and must come before the held check and the price
    // below, which both use it. A mine with a count of 2 needs 3 items, so a price of 50 is shown
    // as 150.
    selectedAmount = mine ? mine->MineData()->protectionItemCount + 1 : 1;
  }
  if (maxAmountSliderContainer) maxAmountSliderContainer->SetActive(item.limitToMaxValue && player);
  if (item.limitToMaxValue && player) {
    // Away from a building nothing of it is used yet.
    const int32_t current =
        purchaseLocation.IsZero() ? 0 : ConsumableItemSystem::CurrentValueForMineItem(*player, item, purchaseLocation);
    const int32_t maximum = ConsumableItemSystem::MaxValueForItem(item);
    // At the limit, such as 5 of 5, nothing more can be bought. The button was enabled at the top
    // of Refresh, so dropping below the limit frees it again on the next draw.
    purchaseButton->SetInteractable(current < maximum);
    if (maxAmountSlider) {
      maxAmountSlider->SetRange(0, static_cast<float>(maximum));
      // Set without notifying, because the slider here displays a value and its change is not the
      // player's input.
      maxAmountSlider->SetValueWithoutNotify(static_cast<float>(current));
    }
    if (maxValueTimer) {
      // The timer asks again later, so the method reads the item and place from the dialog at that
      // moment instead of capturing them, and answers 0 once the dialog or its item is gone.
      const Weak<ConfirmPurchase> self(this);
      maxValueTimer->SetRefreshMethod([self]() -> int64_t {
        if (!self || !self->purchaseable || self->purchaseLocation.IsZero()) return 0;
        const Ref<Player> owner = self->LocalPlayer();
        return owner ? ConsumableItemSystem::CurrentValueForMineItem(*owner, self->purchaseable->ConsumableItem(),
                                                                     self->purchaseLocation)
                     : 0;
      });
    }
  }
  // Held items cost nothing to use, so the button shows a count without a currency icon, and the
  // price below is skipped.
  const bool holds = player && HoldsForTile(*player, selectedAmount);
  purchaseButtonIcon->Object().SetActive(!holds);
  if (purchaseButtonLabel) purchaseButtonLabel->SetText(holds ? USE_HELD_TEXT : BUY_TEXT);
  if (holds) {
    // Bought before and not used yet, as when the game stopped before the building took them.
    purchaseButtonText->SetText(Format("x{0}", selectedAmount));
    purchaseButtonText->SetColor(AFFORDABLE);
    return;
  }
  const bool affordable = player && GoldSystem::CanPlayerPurchase(*player, *purchaseable, selectedAmount);
  // The price is widened to 64 bits before multiplying: 50,000,000 times 100 is 5,000,000,000,
  // which does not fit in 32 bits.
  purchaseButtonText->SetText(Format("{0:n0}", static_cast<int64_t>(purchaseable->Price()) * selectedAmount));
  purchaseButtonText->SetColor(affordable ? AFFORDABLE : UNAFFORDABLE);
}

void ConfirmPurchase::ConfirmPressed() {
  const Ref<Player> player = LocalPlayer();
  if (!player || !purchaseable) return;
  // The same test that Refresh draws from is made again at the press, since the balance may have
  // moved since the last draw.
  if (HoldsForTile(*player, selectedAmount) || GoldSystem::CanPlayerPurchase(*player, *purchaseable, selectedAmount)) {
    PurchasedItem(purchaseable, selectedAmount);
    return;
  }
  switch (purchaseable->Currency()) {
    case PurchaseCurrency::Diamonds:
      // The diamond shop takes over here, so this dialog closes even when the map screens are
      // absent and no shop could be opened.
      if (const auto screens = MapScreensManager::NullableInstance()) screens->ShowDiamondsShop();
      CloseIfShowing();
      return;
    case PurchaseCurrency::Gold: {
      const auto dialog =
          CharacterAlertDialog::LoadGoldNeededDialog("Purchase Item", purchaseable->Price() * selectedAmount);
      AttachAlert(dialog);
      if (!dialog) return;
      // Accepting the gold dialog comes back to this method, so the balance is tested afresh: the
      // purchase goes through if there is now enough, and otherwise the dialog is offered again.
      dialog->onAccept.Add(this, &ConfirmPurchase::ConfirmPressed);
      dialog->onShopOpened.Add(this, [self = Weak(this)] {
        if (self) self->CloseIfShowing();
      });
      return;
    }
    case PurchaseCurrency::ConsumableItem:
      // An item that names no paying item cannot say what is missing, so it falls through to the
      // general message.
      if (const auto* currency = dynamic_cast<const IConsumableCurrency*>(purchaseable.Get())) {
        const int64_t shortfall = purchaseable->Price() - player->GetBalanceForPurchasableItem(*purchaseable);
        const Ref<ConsumableItemData> paying =
            DataLoader::GetAnyInventoryItemData(currency->PurchasableType(), currency->ConsumableItemId());
        const std::string name = paying ? paying->PurchaseDisplayName() : std::string("resources");
        AttachAlert(CharacterAlertDialog::LoadDefaultDialog(Format(
            "My lord, we need {0} more {1}", shortfall, NumbersExtensionMethods::FormatWithPluralS(name, shortfall))));
        return;
      }
      [[fallthrough]];
    default:
      AttachAlert(CharacterAlertDialog::LoadDefaultDialog("My lord, we need more resources to purchase this"));
  }
}

bool ConfirmPurchase::PurchasedItem(const Ref<IPurchasableConsumableItem>& purchased, int32_t amount) {
  const Ref<Player> player = LocalPlayer();
  if (!player) return false;
  const bool isTileItem = purchased->ConsumableItem().type == PurchaseableItemTypes::TileItem;
  // Items for a building that are held already are used without paying again.
  const bool usesHeld =
      isTileItem && player->ItemAmount(PurchaseableItemTypes::TileItem, purchased->ConsumableItem().itemID) >= amount;
  if (!usesHeld) {
    // ConfirmPressed has tested this already, but the method is public and may be called without
    // that test.
    if (!GoldSystem::CanPlayerPurchase(*player, *purchased, amount)) return false;
    // Before the balance moves, so that its count-up there plays the gain's particles and sound.
    ArmTopBar(*purchased);
    if (!purchased->ConsumableItem().PurchaseItem(*player, *purchased, amount, true)) return false;
  }
  GetAudio().PlayEffect("ui/purchase");
  // For anything other than an evolution pack or an artifact this returns at once, leaving the
  // dialog open.
  DeliverTavernItem(*player, purchased);
  ShowPurchasedReward(purchased, amount);
  // The last argument tells the use whether this press paid or drew on items held from before.
  if (isTileItem) UseOnTile(*player, purchased, amount, !usesHeld);
  // Read before the listeners run, so the cell is built again even if one of them ends the sale.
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
    // The reward is made before the pack's value is cleared below, so it carries the amount that
    // was sold.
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
  // The dialog closes before the reward is presented, so it does not stay open beneath the
  // presentation.
  Close();
  // The overlay keeps them as earned until they are collected.
  if (const auto presentation = victoryAnimations->Get(); presentation.IsOk()) {
    presentation.Value()->PresentReward(reward, source);
  } else {
    // Without a presentation the reward is collected directly, so that a paid item is not lost.
    player.CollectReward(*reward, source);
  }
}

// Kinds not named here count as plain items, so a new kind that gives gold, energy or the like
// needs its own case to get the right picture, sound and top bar effect.
RewardType ConfirmPurchase::GetRewardType(PurchaseableItemTypes kind) {
  switch (kind) {
    case PurchaseableItemTypes::ConvertDiamonds:
      return RewardType::gold;
    case PurchaseableItemTypes::XP:
      return RewardType::xp;
    case PurchaseableItemTypes::Chest:
      return RewardType::chest;
    case PurchaseableItemTypes::HeroSkin:
      return RewardType::hero;
    case PurchaseableItemTypes::Energy:
    case PurchaseableItemTypes::EnergyRefill:
      return RewardType::energy;
    default:
      return RewardType::item;
  }
}

bool ConfirmPurchase::RisesFromButton(const IPurchasableConsumableItem& purchased) {
  // Chests open their own presentation, the tavern's orbs and artifacts have theirs, and a building's items go to it.
  static constexpr PurchaseableItemTypes PRESENTED_ELSEWHERE[] = {
      PurchaseableItemTypes::Chest, PurchaseableItemTypes::EvoPack, PurchaseableItemTypes::Artifact,
      PurchaseableItemTypes::TileItem, PurchaseableItemTypes::Anvil};
  // Purchases with real money are left out as well, whatever their kind.
  return std::ranges::find(PRESENTED_ELSEWHERE, purchased.ConsumableItem().type) == std::end(PRESENTED_ELSEWHERE) &&
         purchased.Currency() != PurchaseCurrency::Fiat;
}

void ConfirmPurchase::ArmTopBar(const IPurchasableConsumableItem& purchased) {
  // GetRewardType gives gold for ConvertDiamonds alone, so that is the one kind that arms the bar.
  if (!RisesFromButton(purchased) || GetRewardType(purchased.ConsumableItem().type) != RewardType::gold) return;
  const auto screens = MapScreensManager::NullableInstance();
  if (const auto bar = screens ? screens->TopBar() : nullptr) bar->ShowGainEffects(TopPanelCurrency::Gold);
}

void ConfirmPurchase::ShowPurchasedReward(const Ref<IPurchasableConsumableItem>& purchased, int32_t amount) {
  if (!RisesFromButton(*purchased)) return;
  const ConsumableItemData& item = purchased->ConsumableItem();
  const RewardType type = GetRewardType(item.type);
  // Ten packs worth 5 each show 50, whereas ResetSkills shows the number bought without
  // multiplying by its value.
  const int32_t shown = item.type == PurchaseableItemTypes::ResetSkills ? amount : amount * purchased->ItemValue();
  // A layout without the box skips the rising reward, but the sound below still plays.
  if (ConfirmPurchaseBoxTransform && purchaseButton) {
    QuickRewardCell::LoadQuickReward(MakeRef<PlayerReward>(type, shown, item.itemID, item.type),
                                     *ConfirmPurchaseBoxTransform, purchaseButton->Object().WorldPosition(), true,
                                     true);
  }
  audioManager->PlayEffectForRewardType(type);
}

bool ConfirmPurchase::HoldsForTile(const Player& player, int32_t amount) const {
  // Other kinds are never used from stock here, so they answer false however many the player owns.
  if (!purchaseable || purchaseable->ConsumableItem().type != PurchaseableItemTypes::TileItem) return false;
  return player.ItemAmount(PurchaseableItemTypes::TileItem, purchaseable->ConsumableItem().itemID) >= amount;
}

void ConfirmPurchase::UseOnTile(Player& player, const Ref<IPurchasableConsumableItem>& purchased, int32_t amount,
                                bool paid) {
  // The button waits for the building's news, which draws the dialog again.
  purchaseButton->SetInteractable(false);
  ShowTileItemUse(tileItemUse->Use(Weak<Player>(&player), purchased, purchaseLocation, amount, paid), this);
}

Task<> ConfirmPurchase::ShowTileItemUse(Task<std::string> use, Weak<ConfirmPurchase> self) {
  // The dialog can be closed or destroyed during this wait, so self is tested again before
  // anything is touched. An empty string means that the use succeeded.
  const std::string error = co_await use;
  if (!self || error.empty()) co_return;
  // After a failure no news of the building may come to redraw the dialog, so the button is freed
  // here for another try.
  if (self->purchaseButton) self->purchaseButton->SetInteractable(true);
  const auto dialog = CharacterAlertDialog::LoadDefaultDialog(ERROR_PREFIX + error);
  self->AttachAlert(dialog);
  if (dialog) {
    dialog->onAccept.Add(&*self, [self] {
      if (self) self->alertDialog.Reset();
    });
  }
}

void ConfirmPurchase::AttachAlert(Weak<CharacterAlertDialog> dialog) {
  // An empty handle is accepted, which lets callers pass on a dialog that failed to load without
  // testing it first.
  alertDialog = std::move(dialog);
  if (!alertDialog) return;
  // Clearing the handle on dismissal keeps AlertDialog from handing out an alert that is already
  // closed.
  alertDialog->onDismissed.Add(this, [self = Weak(this)] {
    if (self) self->alertDialog.Reset();
  });
}

}  // namespace velmora
