/*
 * Steers the arena screen by the view model's events: each cycle event sets which tabs can be
 * used, whether the countdown or the connecting indicator shows, and which date the countdown runs
 * to. Enabling the screen subscribes first, then refreshes from the backend; a tab change and a
 * regained connection refresh again. The closing functions bind the arena's view models and
 * register its views by name.
 */
#include "screens/arena/dedovo/ded_ovo_screen.h"

#include <utility>

#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "engine/templates/component_registry.h"
#include "game/arena/dedovo/battle_log_tab_view_model.h"
#include "game/arena/dedovo/ded_ovo_screen_view_model.h"
#include "game/arena/dedovo/defense_tab_view_model.h"
#include "game/arena/dedovo/refresh_container_view_model.h"
#include "game/arena/dedovo/tiers_tab_view_model.h"
#include "game/player/economy/top_panel_currency.h"
#include "game/services/audio/i_audio_manager.h"
#include "screens/arena/dedovo/attack_tab_view_model.h"
#include "screens/arena/dedovo/battle_cards.h"
#include "screens/arena/dedovo/ded_ovo_tabs.h"
#include "screens/arena/dedovo/error_dialogs.h"
#include "screens/ui/dialogs/i_battle_dialog.h"
#include "screens/ui/rewards/tier_views.h"
#include "screens/ui/timers/text_timer_visuals.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

void DedOvoScreen::Bind(Binder& b) {
  TabbedModalPopup::Bind(b);
  b("infoButton", infoButton);
  b("arenaInfoPopupView", arenaInfoPopupView);
  b("attackTab", attackTab);
  b("defenseTab", defenseTab);
  b("battleLogTab", battleLogTab);
  b("textTimer", textTimer);
  b("attackTabView", attackTabView);
  b("connectingIndicator", connectingIndicator);
  b("topPanelController", topPanelController);
  b("InfoButtonClicked", &DedOvoScreen::InfoButtonClicked);
}

void DedOvoScreen::OnCreated() {
  TabbedModalPopup::OnCreated();
  SetCycleState(false, false, false);
}

// The subscriptions are in place before RefreshFromBackend starts, so an event raised during that
// refresh finds its handler. The music pushed here is popped in OnDisabled; keep the two paired.
void DedOvoScreen::OnEnabled() {
  TabbedModalPopup::OnEnabled();
  UntilDisabled().Add(viewModel->OnCycleInProgress, &DedOvoScreen::OnCycleInProgress);
  UntilDisabled().Add(viewModel->OnCycleWillStart, &DedOvoScreen::OnCycleWillStart);
  UntilDisabled().Add(viewModel->OnDownTimeInProgress, &DedOvoScreen::OnDownTimeInProgress);
  UntilDisabled().Add(viewModel->OnCycleEnded, &DedOvoScreen::OnCycleEnded);
  UntilDisabled().Add(viewModel->OnRegainedConnection, &DedOvoScreen::OnRegainedConnection);
  UntilDisabled().Add(viewModel->OnLostConnection, &DedOvoScreen::OnLostConnection);
  UntilDisabled().Add(viewModel->OnInternalServerError, &DedOvoScreen::OnInternalServerError);
  UntilDisabled().Add(attackTabView->OnTierProgressViewClicked, &DedOvoScreen::InfoButtonClicked);
  audioManager->PushDedOvoMusic();
  RefreshFromBackend();
}

void DedOvoScreen::OnDisabled() {
  TabbedModalPopup::OnDisabled();
  audioManager->PopDedOvoMusic();
}

void DedOvoScreen::RefreshFromBackend() { StartRoutine(viewModel->RefreshFromBackend()); }

// The connecting indicator is the inverse of showTimer, so one of the two shows at a time. The
// defence tab is not locked here, which makes it the fallback: (false, true, true), the wait for a
// cycle, locks the other two tabs, moves the player to the defence and shows the countdown.
void DedOvoScreen::SetCycleState(bool isActive, bool switchToDefenseTab, bool showTimer) {
  attackTab->SetInteractable(isActive);
  battleLogTab->SetInteractable(isActive);
  infoButton->SetActive(isActive);
  textTimer->Object().SetActive(showTimer);
  connectingIndicator->SetActive(!showTimer);
  UpdateMedalIfNeeded();
  if (switchToDefenseTab) defenseTab->SetOn(true);
}

void DedOvoScreen::UpdateTimerVisualsUI(const std::string& prefix, DateTime futureDate) {
  const DateTime now = timeProvider->Now();
  // A past date leaves the timer as it was; a date equal to now passes.
  if (futureDate < now) {
    VortisanLogger::LogError(Format("Given date {0} is before now: {1}", futureDate, now));
    return;
  }
  // The clock is read at each call, not once. The date can pass while the timer runs, hence the
  // floor: 90.7 seconds left gives 90, and 3 seconds past gives 0.
  textTimer->SetRefreshMethod(
      [this, futureDate] {
        return std::max<int64_t>(0, static_cast<int64_t>((futureDate - timeProvider->Now()).TotalSeconds()));
      },
      true, {}, prefix + std::string(TextTimerVisuals::FORMAT_PLACEHOLDER));
}

void DedOvoScreen::UpdateMedalIfNeeded() {
  // Without a medal the last one stays. displayedMedal starts empty, so the first medal reaches
  // the panel; after that only a change does, however often SetCycleState runs.
  const std::optional<TopPanelCurrency> medal = viewModel->GetTopPanelMedalCurrency();
  if (!medal || displayedMedal == medal) return;
  displayedMedal = medal;
  topPanelController->UpdateState(std::vector{TopPanelCurrency::DedOvoArenaEnergy, *medal}, std::nullopt);
}

// The refresh is skipped only while the attack tab is showing and its view model forbids score
// updates.
int32_t DedOvoScreen::TabToggleChanged() {
  // While an attack runs the score is the attack's to change.
  if (!attackTabView->Object().IsActive() || attackTabView->IsScoreUpdateAllowed()) RefreshFromBackend();
  return TabbedModalPopup::TabToggleChanged();
}

void DedOvoScreen::InfoButtonClicked() {
  if (!arenaInfoPopupView->IsActive()) arenaInfoPopupView->Show();
}

void DedOvoScreen::OnCycleInProgress(bool /*isNewSinceLastSession*/, DateTime endDate) {
  SetCycleState(true, false, true);
  // The connection is back: the player returns to the attack that the loss took them from.
  if (std::exchange(attackingWhenLost, false)) attackTab->SetOn(true);
  UpdateTimerVisualsUI(ENDS_IN, endDate);
}

void DedOvoScreen::OnCycleWillStart(DateTime startDate) {
  SetCycleState(false, true, true);
  UpdateTimerVisualsUI(STARTS_IN, startDate);
}

void DedOvoScreen::OnDownTimeInProgress(DateTime endDate) {
  SetCycleState(false, true, true);
  UpdateTimerVisualsUI(STARTS_IN, endDate);
}

void DedOvoScreen::OnCycleEnded() {
  SetCycleState(false, true, false);
  errorDialogs->DisplayCycleEnded();
}

void DedOvoScreen::OnLostConnection() {
  // Read before SetCycleState, which switches to the defence tab. The "or" keeps the flag through
  // repeated losses: the first, on the attack tab, sets it; a second finds the defence on and must
  // not clear it.
  attackingWhenLost = attackingWhenLost || attackTab->IsOn();
  SetCycleState(false, true, false);
  errorDialogs->DisplayConnectionError();
}

void DedOvoScreen::OnInternalServerError(int32_t errorCode) {
  // A blocked user gets the support dialog without a closing callback. Other codes pass one that
  // closes the screen, held weakly in case the dialog outlasts it.
  if (errorCode == BLOCKED_USER) {
    errorDialogs->DisplaySupportCancelError("NewArenaScreen");
    return;
  }
  errorDialogs->DisplayInternalServerError(
      "DedOvoScreenStatsUpdate",
      [screen = Weak<DedOvoScreen>(this)] {
        if (screen) screen->CloseIfShowing();
      },
      errorCode);
}

void DedOvoInstaller::InstallBindings(Container& container) {
  container.Bind<DedOvoScreenViewModel>().As<IDedOvoScreenViewModel>();
  container.Bind<RefreshContainerViewModel>().As<IRefreshContainerViewModel>();
  container.Bind<AttackTabViewModel>().As<IAttackTabViewModel>();
  container.Bind<BattleLogTabViewModel>().As<IBattleLogTabViewModel>();
  container.Bind<DefenseTabViewModel>().As<IDefenseTabViewModel>();
  container.Bind<TiersTabViewModel>();
  container.Bind<ErrorDialogs>().As<IErrorDialogs>();
  // The scene's own pre-battle dialog.
  if (const auto dialog = Object().GetInChildren<IBattleDialog>(engine::Search::IncludeInactive)) {
    // The dialog exists already, so it is bound by reference, not made by the container. It may
    // still be hidden, hence the search of inactive objects; without one nothing is bound.
    container.BindReference<IBattleDialog>(*dialog);
  }
}

void InstallDedOvo(Container& container) { container.Bind<DedOvoUIController>().As<IDedOvoUIController>(); }

// The keys are strings, so renaming a class does not rename its key.
void RegisterDedOvoViews(engine::ComponentRegistry& views) {
  views.Add<DedOvoInstaller>("DedOvoInstaller");
  views.Add<DedOvoScreen>("DedOvoScreen");
  views.Add<ArenaInfoPopupView>("ArenaInfoPopupView");
  views.Add<RulesTabView>("RulesTabView");
  views.Add<AttackTabView>("AttackTabView");
  views.Add<DefenseTabView>("DefenseTabView");
  views.Add<BattleLogTabView>("BattleLogTabView");
  views.Add<TiersTabView>("TiersTabView");
  views.Add<TierInfoCardView>("TierInfoCardView");
  views.Add<TierStarsContainerView>("TierStarsContainerView");
  views.Add<TierPossibleRewardsView>("TierPossibleRewardsView");
  views.Add<TierProgressView>("TierProgressView");
  views.Add<BattleListView>("BattleListView");
  views.Add<BattleCardView>("BattleCardView");
  views.Add<HeroHolder>("HeroHolder");
  views.Add<RefreshContainerView>("RefreshContainerView");
}

}  // namespace velmora
