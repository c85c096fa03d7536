/*
 * Runs the forge screen from the local player's saved forge data, which is looked up anew on every
 * use. Creation loads the figures and wires the cells' clicks; a reload then sets silhouettes,
 * anvils, veil, countdown and sale texts from that data. A click on a free anvil goes straight to
 * completion, while a priced one passes through the confirmation, whose event leads to the same
 * completion. Completion grants the artifacts, asks for a save and redraws the anvils. The popup
 * at the end forwards reloads and outside taps to the manager, which decides what a tap closes.
 */
#include "screens/shop/forge/forge_manager.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "engine/animation/animator.h"
#include "engine/controls/button.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/enums/battle_scenery.h"
#include "game/data/game_colors.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/heroes/viewing/viewing_context_scope.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/save/shops/player_fort_item_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"
#include "screens/figures/figure_looks.h"
#include "screens/figures/hero_animations.h"
#include "screens/shop/shop/confirm_purchase.h"
#include "screens/shop/shop/shop_item.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

namespace {

constexpr char ALREADY_PURCHASED[] = "Pressed an already purchased item - shouldn't happen";

}  // namespace

void ForgeManager::Bind(Binder& b) {
  Component::Bind(b);
  b("timeForRefresh", timeForRefresh);
  b("backgroundsManager", backgroundsManager);
  b("blacksmithContainer", blacksmithContainer);
  b("merchantContainer", merchantContainer);
  b("lockedOverlay", lockedOverlay);
  b("saleOverlay", saleOverlay);
  b("countdown", countdown);
  b("specialDayTitle", specialDayTitle);
  b("shopItems", shopItems);
  b("confirmPurchase", confirmPurchase);
}

PlayerForgeData* ForgeManager::forgeData() const {
  const Ref<Player> player = FindLocalPlayer();
  return player ? player->Data().forgeData.Get() : nullptr;
}

// No player or no forge data counts as locked too, so callers that find the forge unlocked know
// the data exists.
bool ForgeManager::IsLocked() const {
  const PlayerForgeData* forge = forgeData();
  return !forge || forge->blacksmithIds.empty();
}

// The click handlers are set once here and not per refresh, because the cells stay the same while
// the slots shown in them change.
void ForgeManager::OnCreated() {
  Component::OnCreated();
  if (backgroundsManager) backgroundsManager->ShowBackground(BattleScenery::Village);
  for (const Weak<ShopItem>& cell : shopItems) {
    if (!cell) continue;
    cell->onItemClicked = [this](ShopItem& shopItem, const Ref<IPurchaseableItem>& item) {
      shopItemClicked(shopItem, item);
    };
    cell->onItemAlreadyPurchasedClicked = [this](ShopItem& shopItem, const Ref<IPurchaseableItem>& item) {
      OnShopItemAlreadyPurchasedClickedHandler(shopItem, item);
    };
  }
  LoadAvatars();
}

void ForgeManager::LoadAvatars() {
  // The figures are made under a context of their own, which is given back however this ends.
  const ViewingContextScope context(playerViewingContextManager.TryGet(), PlayerViewingContextSource::ForgeManager);
  // Figure places and blacksmith ids are paired by index and the shorter list sets the limit: with
  // three places and four ids, the fourth blacksmith is not shown. RefreshBlacksmiths walks the
  // same pairs, so both loops must keep the same order.
  for (size_t i = 0; i < blacksmithContainer.size() && i < possibleBlacksmiths.size(); ++i) {
    const Weak<LoadCharacterAvatar>& slot = blacksmithContainer[i];
    if (!slot) continue;
    slot->LoadAvatar(Character::CreateWithBaseInitials(possibleBlacksmiths[i]), {.shouldLookRight = true});
    slot->onCharacterActionPressed = [this](LoadCharacterAvatar& avatar) { onBlacksmithPressed(avatar); };
  }
  if (merchantContainer) {
    merchantContainer->LoadAvatar(Character::CreateWithBaseInitials(MERCHANT_ID), {.shouldLookRight = false});
    merchantContainer->onCharacterActionPressed = [](LoadCharacterAvatar&) {
      if (const auto screens = MapScreensManager::Instance()) screens->ShowArtifactsShop();
    };
  }
}

// Both subscriptions last only until the component is disabled, so they are made again on each
// enable. A tick redraws the anvils alone; blacksmiths, veil and sale texts wait for
// ReloadScreenData.
void ForgeManager::OnEnabled() {
  Component::OnEnabled();
  if (confirmPurchase) UntilDisabled().Add(confirmPurchase->onPurchaseComplete, &ForgeManager::onPurchaseComplete);
  UntilDisabled().Subscribe<TreasuryTickSignal>(*signalBus, &ForgeManager::OnTreasuryTick);
}

void ForgeManager::ReloadScreenData() {
  RefreshBlacksmiths();
  RefershShopItems();
  const PlayerForgeData* forge = forgeData();
  const bool locked = IsLocked();
  for (const Weak<SceneObject>& part : lockedOverlay) {
    if (part) part->SetActive(locked);
  }
  if (countdown) countdown->SetActive(!locked);
  if (timeForRefresh && !locked) {
    // The timer keeps this function and may call it after the manager is gone, so it holds a weak
    // reference and reads zero seconds then.
    const Weak<ForgeManager> self(this);
    timeForRefresh->SetRefreshMethod(
        [self]() -> int64_t { return self ? self->treasuryTimerHandler->RemainingSeconds() : 0; });
  }
  if (saleOverlay) saleOverlay->SetActive(!locked && forge && forge->isSpecial);
  if (specialDayTitle && forge) specialDayTitle->SetText(forge->specialTitle);
}

// An owned blacksmith is lit and trains; the others are still silhouettes. The merchant lights up
// as soon as one of the blacksmiths shown is owned, but never trains: owning the second of three
// lights that one and the merchant, and leaves two dark.
void ForgeManager::RefreshBlacksmiths() {
  const PlayerForgeData* forge = forgeData();
  bool anyOwned = false;
  for (size_t i = 0; i < blacksmithContainer.size() && i < possibleBlacksmiths.size(); ++i) {
    const bool owned = forge && Contains(forge->blacksmithIds, possibleBlacksmiths[i]);
    anyOwned = anyOwned || owned;
    if (blacksmithContainer[i]) ChangeHeroDisplay(*blacksmithContainer[i], owned, owned);
  }
  if (merchantContainer) ChangeHeroDisplay(*merchantContainer, anyOwned, false);
}

void ForgeManager::ChangeHeroDisplay(LoadCharacterAvatar& avatar, bool shouldShow, bool shouldAnimate) {
  const Weak<SceneObject> hero = avatar.Hero();
  // An avatar without a figure has nothing to recolour or animate, so it is left as it is.
  if (!hero) return;
  if (const auto colors = hero->Get<RenderChilderenColor>())
    colors->UpdateColor(shouldShow ? Color::WHITE : SILHOUETTE);
  // Only a figure that is drawn moves: a silhouette stands still.
  const Weak<HeroAnimations> animations = avatar.Animations();
  if (animations && shouldShow) animations->HeroTrainingAnimation(shouldAnimate);
  if (const auto animator = hero->GetInChildren<Animator>()) animator->SetEnabled(shouldShow);
}

// Cell i shows the slot of index i. A cell without a slot is passed over and keeps what it showed
// before.
void ForgeManager::RefershShopItems() {
  const PlayerForgeData* forge = forgeData();
  if (!forge) return;
  for (size_t i = 0; i < shopItems.size(); ++i) {
    const Weak<ShopItem>& cell = shopItems[i];
    const Ref<PlayerFortItemData> slot = forge->GetItemByIndex(static_cast<int32_t>(i));
    if (!cell || !slot) continue;
    // Init comes first because SetItemBackground takes the slot back from the cell instead of
    // being handed it.
    cell->Init(slot);
    cell->SetPurchased(!slot->CanPurchase(), false);
    SetItemBackground(*cell);
    // An unlit forge sells nothing: its buy buttons stand greyed under the veil.
    const Weak<SceneObject> buy = cell->Object().Find("buy");
    if (const Weak<Button> button = buy ? buy->Get<Button>() : Weak<Button>{}) button->SetInteractable(!IsLocked());
  }
}

// The order of the checks matters: a free anvil that was already forged is dark, not green,
// because the purchase check comes before the price. Only a slot that can still be bought and
// costs something is coloured by its currency.
Color ForgeManager::BackgroundFor(const PlayerFortItemData& slot) {
  using namespace GameColors::CommonColorPalette;
  if (!slot.CanPurchase()) return PURCHASED_DARK;
  if (slot.IsFree()) return READY_GREEN;
  return slot.Currency() == PurchaseCurrency::Diamonds ? SHOP_DIAMONDS : SHOP_ITEMS;
}

// The tray is found by its child name, "cell", and a cell that holds another kind of item keeps
// its colour.
void ForgeManager::SetItemBackground(ShopItem& cell) {
  const auto* slot = dynamic_cast<const PlayerFortItemData*>(cell.ItemData().Get());
  const Weak<SceneObject> tray = cell.Object().Find("cell");
  if (!slot || !tray) return;
  if (const auto image = tray->Get<Image>()) image->SetColor(BackgroundFor(*slot));
}

void ForgeManager::shopItemClicked(ShopItem&, const Ref<IPurchaseableItem>& item) {
  const Ref<PlayerFortItemData> slot = item.As<PlayerFortItemData>();
  if (!slot || !slot->CanPurchase()) {
    VortisanLogger::LogError(ALREADY_PURCHASED);
    return;
  }
  // Nothing is to be paid, so the confirmation is skipped and the purchase completes at once.
  if (slot->IsFree()) {
    onPurchaseComplete(slot);
    return;
  }
  if (confirmPurchase) confirmPurchase->ShowConfirmPurchase(slot);
}

void ForgeManager::OnShopItemAlreadyPurchasedClickedHandler(ShopItem& cell, const Ref<IPurchaseableItem>&) {
  QuickAlertDialog::LoadQuickAlert(GameConsts::Shop::SHOP_ITEM_NOT_READY_YET, Color::WHITE,
                                   Weak<SceneObject>(&cell.Object()));
}

// Reached from a free click and from the confirmation's event, so closing the confirmation must do
// no harm when none is open. Items that are not forge slots are ignored.
void ForgeManager::onPurchaseComplete(const Ref<IPurchasableConsumableItem>& item) {
  const Ref<PlayerFortItemData> slot = item.As<PlayerFortItemData>();
  if (!slot) return;
  if (confirmPurchase) confirmPurchase->CloseIfShowing();
  PlayerForgeData* forge = forgeData();
  if (!forge) return;
  const ObjectRarity rarity = slot->ConsumableItem().rarity;
  PlayerRewards rewards = GoldSystem::RewardsForCollectForge(*forge, rarity);
  // Without rewards the slot is not counted as purchased and no save is requested.
  if (rewards.empty()) return;
  // The anvil is counted before the artifacts are shown, and both are saved together: the presentation keeps them
  // as earned until they are collected.
  slot->OnItemPurchased();
  // The rewards are moved away only when the presentation is available; otherwise the list is
  // still whole and goes directly to the player.
  if (const auto presentation = victoryAnimations->Get(); presentation.IsOk()) {
    presentation.Value()->PresentForgeFinished(rarity, std::move(rewards));
  } else if (const Ref<Player> player = FindLocalPlayer()) {
    for (const Ref<PlayerReward>& reward : rewards) player->CollectReward(*reward, "Forge");
  }
  saveGameService->RequestSaveGame(true);
  // Redrawn after the slot was counted, so the anvil just used shows its new state without waiting
  // for the next tick.
  RefershShopItems();
}

// The alert is remembered so that an outside tap reaches it first, and forgotten on dismissal so
// that later taps go on to the confirmation or the forge. The callback holds the manager weakly,
// as the dialog may outlive it.
void ForgeManager::onBlacksmithPressed(LoadCharacterAvatar& avatar) {
  const Ref<Character>& blacksmith = avatar.GetCharacter();
  if (!blacksmith) return;
  attachedAlert = CharacterAlertDialog::LoadDefaultDialog(blacksmith->BaseId(), blacksmith->Description());
  if (!attachedAlert) return;
  attachedAlert->onDismissed.Add(this, [self = Weak(this)] {
    if (self) self->attachedAlert.Reset();
  });
}

// One tap acts on one layer. With an alert and a confirmation both open, the first tap goes to the
// alert alone and the confirmation stays.
void ForgeManager::backgroundTapped(ModalPopup& source) {
  if (attachedAlert) {
    attachedAlert->BackgroundTapped();
    return;
  }
  if (confirmPurchase && confirmPurchase->IsDisplayedInStack()) {
    confirmPurchase->CloseIfShowing();
    return;
  }
  // CloseForge calls the base popup's handler directly; calling the screen's own BackgroundTapped
  // here would come back to this method without end.
  if (auto* screen = dynamic_cast<ForgeScreenView*>(&source)) screen->CloseForge();
}

void ForgeScreenView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("forgeManager", forgeManager);
}

void ForgeScreenView::ReloadScreenData() {
  if (forgeManager) forgeManager->ReloadScreenData();
}

// The popup passes itself along, since the manager keeps no reference to the screen it sits in.
void ForgeScreenView::BackgroundTapped() {
  if (forgeManager) {
    forgeManager->backgroundTapped(*this);
  } else {
    CloseForge();
  }
}

}  // namespace velmora
