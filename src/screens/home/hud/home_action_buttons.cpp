/*
 * Covers the big home buttons and the views that lock them. A tap goes from HomeActionButtons to
 * its view model, which opens a screen or loads the guild scene. The buttons' badges are filled
 * once the local player is ready, and the shop's mark is refreshed again by purchase and treasury
 * signals. Separately, UnlockableHudElementController picks a state from the completed stages at
 * start and applies it to its element view.
 */
#include "screens/home/hud/home_action_buttons.h"

#include <stdexcept>

#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "game/arena/arena_player.h"
#include "game/arena/i_local_arena_player_provider.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/heroes/viewing/player_viewing_context_source.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/services/ads/i_ads_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/signals/general_signals.h"
#include "game/shop/treasury/treasury_refresh_tick_signal.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/avatars/upgrade_badges.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {
namespace {

const Color DISABLED_TITLE_COLOR{0.7019608f, 0.7019608f, 0.7019608f, 0.8f};
const Color DISABLED_GUILD_TITLE_COLOR{0.6f, 0.6f, 0.6f, 0.8f};
constexpr float DISABLED_BACKGROUND_ALPHA = 0.9f;

// Swaps the material and overwrites only the alpha, so the image keeps its own red, green and
// blue.
void Grey(Image& image, Material material) {
  image.Object().SetMaterial(material);
  Color color = image.GetColor();
  color.a = DISABLED_BACKGROUND_ALPHA;
  image.SetColor(color);
}

}  // namespace

void HomeActionButtonsViewModel::DisplayArmy() { (void)partyController->ShowFormation(true); }

void HomeActionButtonsViewModel::DisplayShop() {
  if (const auto screens = MapScreensManager::Instance()) screens->ShowShop(ShopPanelTypes::HeroesTabOffers);
}

void HomeActionButtonsViewModel::DisplayGuildDialog() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) return;
  const auto screens = MapScreensManager::Instance();
  // The unlock test comes before the membership test, so a player with locked guilds gets the
  // guard popup and not the join tab.
  if (!player->AreGuildsUnlocked()) {
    if (screens) screens->ShowGuildGuardPopup();
    return;
  }
  const Ref<ArenaPlayer> arenaPlayer = localArenaPlayerProvider->LocalArenaPlayer();
  // A missing arena player is treated like one without a guild.
  if (!arenaPlayer || !arenaPlayer->HasGuild()) {
    if (screens) screens->ShowGuildsJoinTab();
    return;
  }
  gameSceneManager->LoadGuildScene(GuildSceneInputDto{}, false);
}

void HomeActionButtons::Bind(Binder& b) {
  Component::Bind(b);
  b("armyButton", armyButton);
  b("guildSceneButton", guildSceneButton);
  b("shopButton", shopButton);
  b.Optional("armyNotification", armyNotification);
  b.Optional("shopNotification", shopNotification);
}

void HomeActionButtons::OnStarted() {
  Component::OnStarted();
  if (!armyNotification) return;
  // The callback may run after this component is gone, so it holds a weak reference and tests both
  // it and the badge before use.
  const Weak<HomeActionButtons> self = this;
  localPlayerProvider->RunWhenLocalPlayerReady([self](Player& player) {
    if (!self || !self->armyNotification) return;
    // The badge reads the heroes as the home screen shows them.
    self->viewingContextManager->PushDefaultContextNoAllocs(PlayerViewingContextSource::HomeActionButtons);
    self->armyNotification->Init(&player);
    // Must match the push above by source. An early return between the two would leave the default
    // context in place for other readers.
    self->viewingContextManager->PopContext(PlayerViewingContextSource::HomeActionButtons);
  });
}

void HomeActionButtons::UpdateArmyNotification() {
  if (armyNotification) armyNotification->UpdateNotification();
}

// Shows or hides the shop's mark from the saved treasury data. Without a player it leaves the mark
// alone and runs again when one is ready.
void HomeActionButtons::RefreshShopNotification() {
  if (!shopNotification) return;
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) {
    const Weak<HomeActionButtons> self = this;
    localPlayerProvider->RunWhenLocalPlayerReady([self](Player&) {
      if (self) self->RefreshShopNotification();
    });
    return;
  }
  const Ref<PlayerTreasuryData>& treasury = player->Data().treasuryData;
  // Whether an advert is ready is part of the answer, so the mark can change with no change in the
  // save. Missing treasury data hides it.
  shopNotification->SetActive(treasury && treasury->IsFreeItemCollectAvailable(adsManager->IsAdReady("summon")));
}

void HomeActionButtons::OnEnabled() {
  Component::OnEnabled();
  // The signals below are not heard while the row is disabled, so the mark is brought up to date
  // on each enabling.
  RefreshShopNotification();
  UntilDisabled().Subscribe<ShopChestPurchasedSignal>(*signalBus, &HomeActionButtons::RefreshShopNotification);
  UntilDisabled().Subscribe<TreasuryRefreshTickSignal>(*signalBus, &HomeActionButtons::RefreshShopNotification);
  UntilDisabled().Add(armyButton->onClick, &HomeActionButtons::DisplayArmy);
  UntilDisabled().Add(guildSceneButton->onClick, &HomeActionButtons::DisplayGuildDialog);
  UntilDisabled().Add(shopButton->onClick, &HomeActionButtons::DisplayShop);
}

void ActionButtonUnlockableHudElementView::Bind(Binder& b) {
  BaseUnlockableHudElementView::Bind(b);
  b("button", button);
  b.Optional("tooltipHandler", tooltipHandler);
  b("backgroundImage", backgroundImage);
  b("disabledMaterial", disabledMaterial);
  b("titleText", titleText);
  b("iconImage", iconImage);
}

void ActionButtonUnlockableHudElementView::DisableElement() {
  button->SetInteractable(false);
  // The tooltip is an optional binding, so a button without one is still greyed and made
  // untappable.
  if (tooltipHandler) tooltipHandler->SetActive(true);
  Grey(*backgroundImage, disabledMaterial);
  titleText->SetColor(DISABLED_TITLE_COLOR);
  iconImage->SetColor(DISABLED_TITLE_COLOR);
}

void GuildButtonUnlockableHudElementView::Bind(Binder& b) {
  BaseUnlockableHudElementView::Bind(b);
  b("button", button);
  b("backgroundImages", backgroundImages);
  b("disabledMaterial", disabledMaterial);
  b("titleText", titleText);
}

void GuildButtonUnlockableHudElementView::DisableElement() {
  // The button stays tappable, so the listeners it has by now are dropped first, or a tap would
  // run them as well as the popup. Clearing after the Add would remove the new handler too.
  button->onClick.Clear();
  // Bound until destruction, not until disabling: the controller applies the state only once, so
  // nothing would add the handler again after a re-enable.
  UntilDestroyed().Add(button->onClick, &GuildButtonUnlockableHudElementView::OnDisabledButtonClicked);
  for (const auto& image : backgroundImages) {
    // The list may hold empty entries; they are skipped.
    if (image) Grey(*image, disabledMaterial);
  }
  titleText->SetColor(DISABLED_GUILD_TITLE_COLOR);
}

void GuildButtonUnlockableHudElementView::OnDisabledButtonClicked() {
  if (const auto screens = MapScreensManager::Instance()) screens->ShowGuildGuardPopup();
}

void GuildButtonUnlockableHudElementView::OnDestroyed() { BaseUnlockableHudElementView::OnDestroyed(); }

void UnlockableHudElementController::StageToState::Bind(Binder& b) {
  b("wantedState", wantedState);
  b("stageId", stageId);
}

void UnlockableHudElementController::Bind(Binder& b) {
  Component::Bind(b);
  b("elementView", elementView);
  b("defaultState", defaultState);
  b("statesWithConditionsByPriority", statesWithConditionsByPriority);
}

HudElementState UnlockableHudElementController::GetWantedState() const {
  // The first entry whose stage is complete wins, so order matters. Take Show for stage B, then
  // Disabled for stage A, with Hide as default: with neither won the element hides, with A alone
  // it is greyed, with both it shows. In the reverse order, winning B after A would leave it
  // greyed.
  for (const StageToState& entry : statesWithConditionsByPriority) {
    if (gameProgressManager->IsComplete(entry.stageId, SagaDifficulty::Normal)) return entry.wantedState;
  }
  return defaultState;
}

void UnlockableHudElementController::OnStarted() {
  Component::OnStarted();
  // A stage won later has no effect until the element starts again.
  switch (const HudElementState state = GetWantedState()) {
    case HudElementState::Hide:
      elementView->HideElement();
      break;
    case HudElementState::Disabled:
      elementView->DisableElement();
      break;
    case HudElementState::Show:
      // The base view's ShowElement is empty and the views declared with it do not override it, so
      // the element stays as the scene set it up.
      elementView->ShowElement();
      break;
    default:
      throw std::out_of_range(Format("state {0}", static_cast<int32_t>(state)));
  }
}

}  // namespace velmora
