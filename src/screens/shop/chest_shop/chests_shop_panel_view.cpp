/*
 * Draws the chests on sale and a strip of hero images for one tavern, both fed by view models that
 * hold the state and raise the events. The panel's refresh fills the cells, the overlay and the
 * chest level, then shows or hides the strip. A click on a cell goes to the view model; its
 * confirmation event opens the dialog, a completed confirmation goes back to the view model, and
 * its reward event starts the presentation. The confirmation steps are heard only while the panel
 * is enabled.
 */
#include "screens/shop/chest_shop/chests_shop_panel_view.h"

#include "game/data/consts/shop_consts.h"
#include "game/data/consts/summon_consts.h"
#include "game/data/game_colors.h"
#include "game/data/heroes/character_base_data.h"
#include "game/rewards/generation/chests/i_chest_rewards_provider.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/save/chests/player_chest.h"
#include "game/save/shops/player_fort_item_data.h"
#include "game/shop/summons/tavern_type_extensions.h"
#include "screens/shop/shop/confirm_purchase.h"
#include "screens/shop/shop/shop_item.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/dialogs/chance_stats_dialog.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/notifications/chest_stats_dialog_view_model.h"
#include "screens/ui/rewards/chest_level_view.h"
#include "screens/ui/sprites/sprite_widgets.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

constexpr char ORIGIN_AD[] = "ShopChestsAd";
constexpr char ORIGIN_FREE[] = "ShopChestsFree";
constexpr char ORIGIN_DIAMONDS[] = "ShopChestsDiamonds";

}  // namespace

void FactionOrbDisplayView::Bind(Binder& b) {
  Component::Bind(b);
  b("titleText", titleText);
  b("tavernIcon", tavernIcon);
  b("backgroundsManager", backgroundsManager);
  b("content", content);
  b("orbPrefab", orbPrefab);
}

void FactionOrbDisplayView::OnCreated() {
  Component::OnCreated();
  UntilDestroyed().Add(viewModel->OnRefreshRequired, &FactionOrbDisplayView::Redraw);
}

void FactionOrbDisplayView::Init(TavernType tavernType) {
  UntilDestroyed().Add(viewModel->OnRefreshRequired, &FactionOrbDisplayView::Redraw);
  // Compared before the view model takes the new type, since afterwards the two would match. For a
  // new type the drawing is left to OnRefreshRequired; for the same type Redraw is called here, so
  // a repeated Init still refreshes the strip.
  const bool changed = viewModel->GetTavernType() != tavernType;
  viewModel->Init(tavernType);
  if (!changed) Redraw();
}

void FactionOrbDisplayView::Redraw() {
  const std::optional<TavernType> tavern = viewModel->GetTavernType();
  // Until the view model has a tavern, a refresh leaves the strip as it stands.
  if (!tavern) return;
  titleText->SetText(GameConsts::Shop::GetOrbDisplayTitle(GameConsts::TavernScreen::TavernNameByType(*tavern)));
  if (tavernIcon)
    tavernIcon->SetSprite(
        PrefabeStoreManager::Instance().chests.GetClosedSprite(ObjectRarity::Legendary, GetChestFaction(*tavern)));
  if (backgroundsManager) backgroundsManager->ShowBackground(GetBattleScenery(*tavern));
  const auto& heroes = viewModel->CharsToDisplay();
  // The images of the last drawing are put away, and as many as are needed are taken again, a few kept made.
  for (const Weak<SceneObject>& orb : orbs) {
    if (orb) orb->SetActive(false);
  }
  for (size_t i = 0; i < heroes.size(); ++i) {
    // Slots are filled in order, so i is at most orbs.size() here and a single push makes orbs[i]
    // valid.
    if (i >= orbs.size()) {
      const Weak<OrbDisplayImage> made = Instantiate<OrbDisplayImage>(orbPrefab, content);
      // Without an image the loop stops, and this hero and those after it go undrawn.
      if (!made) break;
      orbs.push_back(Weak<SceneObject>(&made->Object()));
    }
    orbs[i]->SetActive(true);
    if (const auto image = orbs[i]->Get<OrbDisplayImage>()) image->SetCharacter(heroes[i]->id);
  }
  // Trims from the back, where the unused images are. If POOL_SIZE were 4, going from 7 heroes to
  // 2 would destroy 3 images and keep 4, two shown and two inactive for the next drawing.
  while (orbs.size() > std::max<size_t>(heroes.size(), POOL_SIZE)) {
    if (orbs.back()) orbs.back()->Destroy();
    orbs.pop_back();
  }
}

void ChestsShopPanelView::Bind(Binder& b) {
  Component::Bind(b);
  b("shopItems", shopItems);
  // Optional parts may be absent from a layout, so the code that uses one checks for it first.
  b.Optional("badges", badges);
  b.Optional("specialOverlay", specialOverlay);
  b.Optional("specialOverlayText", specialOverlayText);
  b("chestLevelView", chestLevelView);
  b("factionOrbDisplay", factionOrbDisplay);
  b.Optional("confirmPurchase", confirmPurchase);
  b.Optional("chanceStatsDialog", chanceStatsDialog);
  b("OnInfoButtonClickedHandler", &ChestsShopPanelView::OnInfoButtonClickedHandler);
}

void ChestsShopPanelView::OnCreated() {
  Component::OnCreated();
  // These two last until the panel is destroyed, not just until it is disabled, so a reward that
  // arrives while the panel is hidden is still presented.
  UntilDestroyed().Add(viewModel->OnRefreshRequired, &ChestsShopPanelView::Refresh);
  UntilDestroyed().Add(viewModel->OnRewardReceived, &ChestsShopPanelView::OnRewardReceived);
  for (const Weak<ShopItem>& cell : shopItems) {
    if (!cell) continue;
    cell->onItemClicked = [this](ShopItem& shopItem, const Ref<IPurchaseableItem>& item) {
      ItemClicked(shopItem, item);
    };
    cell->onItemAlreadyPurchasedClicked = [this](ShopItem& shopItem, const Ref<IPurchaseableItem>& item) {
      AlreadyPurchasedClicked(shopItem, item);
    };
  }
}

void ChestsShopPanelView::OnEnabled() {
  Component::OnEnabled();
  // Subscribed before OnDisplayedHandler runs, so a confirmation raised from within it would be
  // heard. Both subscriptions end on disabling, and each enabling makes them anew.
  UntilDisabled().Add(viewModel->OnShowConfirmation, &ChestsShopPanelView::ShowConfirmation);
  if (confirmPurchase)
    UntilDisabled().Add(confirmPurchase->onPurchaseComplete, &ChestsShopPanelView::PurchaseConfirmed);
  viewModel->OnDisplayedHandler();
  Refresh();
}

void ChestsShopPanelView::OnDisabled() {
  viewModel->OnHideHandler();
  Component::OnDisabled();
}

void ChestsShopPanelView::Refresh() {
  RefreshShopItems();
  // The overlay is updated only when its text is there too.
  if (specialOverlay && specialOverlayText) {
    specialOverlay->SetActive(viewModel->ShowSpecialOverlay());
    specialOverlayText->SetText(viewModel->SpecialOverlayText());
  }
  const auto [level, xp] = viewModel->ChestLevelAndXp();
  if (chestLevelView) chestLevelView->Init(viewModel->GetChestFaction(), level, xp);
  // Chests of every faction hold the orbs of no tavern in particular, so the strip is left out.
  const std::optional<TavernType> tavern = viewModel->PossibleOrbsTavern();
  if (factionOrbDisplay) {
    factionOrbDisplay->Object().SetActive(tavern.has_value());
    if (tavern) factionOrbDisplay->Init(*tavern);
  }
}

void ChestsShopPanelView::RefreshShopItems() {
  for (size_t i = 0; i < shopItems.size(); ++i) {
    // An empty slot is skipped but keeps its place, because the index tells the view model which
    // item belongs in the cell.
    if (!shopItems[i]) continue;
    // There may be fewer badges than cells: with two badges and three cells, the cell at index 2
    // gets null.
    viewModel->InitItemAtIndex(*shopItems[i], static_cast<int32_t>(i), i < badges.size() ? badges[i].Get() : nullptr);
    SetItemBackground(*shopItems[i], i);
  }
}

void ChestsShopPanelView::SetItemBackground(ShopItem& cell, size_t index) {
  using namespace GameColors::CommonColorPalette;
  const Weak<SceneObject> tray = cell.Object().Find("cell");
  if (!tray) return;
  // The last cell gets the diamonds colour: of three cells, the one at index 2. Adding a cell at
  // the end moves that colour to it.
  if (const auto image = tray->Get<Image>())
    image->SetColor(index + 1 == shopItems.size() ? SHOP_DIAMONDS : SHOP_ITEMS);
}

void ChestsShopPanelView::ItemClicked(ShopItem&, const Ref<IPurchaseableItem>& item) {
  // No dialog is opened from here; that waits for the view model to raise OnShowConfirmation.
  viewModel->AttemptBuyShopItem(item.As<PlayerFortItemData>());
}

void ChestsShopPanelView::AlreadyPurchasedClicked(ShopItem& cell, const Ref<IPurchaseableItem>&) {
  QuickAlertDialog::LoadQuickAlert(GameConsts::Shop::SHOP_ITEM_NOT_READY_YET, Color::WHITE,
                                   Weak<SceneObject>(&cell.Object()));
}

void ChestsShopPanelView::ShowConfirmation(const Ref<PlayerFortItemData>& item) {
  if (confirmPurchase) confirmPurchase->ShowConfirmPurchase(item);
}

void ChestsShopPanelView::PurchaseConfirmed(const Ref<IPurchasableConsumableItem>& item) {
  const Ref<PlayerFortItemData> chest = item.As<PlayerFortItemData>();
  // The confirmation is the shop's, and sells its other items too.
  if (!chest || !viewModel->IsShopItem(*chest)) return;
  // Closed first, so the dialog is no longer up when the purchase completes and its reward is
  // presented.
  if (confirmPurchase) confirmPurchase->CloseIfShowing();
  viewModel->CompletePurchase(chest, false);
}

void ChestsShopPanelView::OnRewardReceived(const Ref<AbstractPlayerChest>& chest, const PlayerRewards& rewards,
                                           bool isFreeChest, bool isFromAd) {
  // The ad flag counts only for a free chest: free with the flag gives ORIGIN_AD, free without it
  // ORIGIN_FREE, and a chest that isn't free gives ORIGIN_DIAMONDS whatever the flag says.
  const char* origin = isFreeChest ? (isFromAd ? ORIGIN_AD : ORIGIN_FREE) : ORIGIN_DIAMONDS;
  // If the manager can't be had, the presentation is skipped and nothing is logged here.
  if (const auto presentation = victoryAnimations->Get(); presentation.IsOk()) {
    presentation.Value()->PresentChestOpened(rewards, chest, 1, isFreeChest, origin);
  }
}

void ChestsShopPanelView::OnInfoButtonClickedHandler() {
  if (!chanceStatsDialog) return;
  std::vector<ChanceStatsDialogViewModel> models;
  for (const Ref<PlayerChest>& chest : viewModel->ChestsForInfo()) {
    if (chest) models.push_back(ChestStatsDialogViewModel(*chest, *NewChestStatsRewardsProvider(*chest)));
  }
  chanceStatsDialog->LoadDialogWithMultiple(std::move(models), viewModel->ChestInfoStartIndex());
}

}  // namespace velmora
