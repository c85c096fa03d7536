/*
 * Shows the list of trials, the levels of a chosen trial and the way into a level's battle.
 * RavezezoScreen builds one entry per definition; pressing an open entry sends its definition back
 * to the screen, which fills RavezezoLevelListView and presents it. That view builds its own
 * entries from its view model and passes a chosen level back to it as a battle. Both lists are
 * rebuilt whole on a refresh, so no entry outlives the state it was made from.
 * RavezezoUIController opens the screen from outside, straight at one trial if asked.
 */
#include "screens/trials/ravezezo_screens.h"

#include "core/di/container.h"
#include "core/ownership/scope_guard.h"
#include "core/signals/signal_bus.h"
#include "core/text/number_text.h"
#include "core/text/string_functions.h"
#include "engine/assets/assets.h"
#include "engine/templates/component_registry.h"
#include "game/events/trials/ravezezo_definition_model.h"
#include "game/heroes/character.h"
#include "game/heroes/training/tome_currency_bar_helper.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/player/economy/top_panel_currency.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/session/signals/general_signals.h"
#include "screens/trials/ravezezo_view_models.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/dialogs/i_battle_dialog.h"
#include "screens/ui/notifications/simple_rewards_display_view.h"
#include "screens/ui/timers/text_timer_visuals.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

// ---- RavezezoListItemView ----

void RavezezoListItemView::Bind(Binder& b) {
  b("title", title);
  b("headerIcon", headerIcon);
  b("description", description);
  b("enterButton", enterButton);
  b("loadCharacterAvatar", loadCharacterAvatar);
  b("timerLeft", timerLeft);
  b("textTimer", textTimer);
  b("lockedOverlay", lockedOverlay);
  b("timerContainer", timerContainer);
  b("backgroundImage", backgroundImage);
  b("activeTimerColor", activeTimerColor);
  b("inactiveTimerColor", inactiveTimerColor);
  b("isTimerTextInAllCaps", isTimerTextInAllCaps);
  b("EnterPressed", &RavezezoListItemView::EnterPressed);
}

// The model must be set before Refresh, which does nothing without one.
void RavezezoListItemView::Init(Ref<RavezezoListItemViewModel> model) {
  viewModel = std::move(model);
  Object().SetName(viewModel->definitionModel->id);
  Refresh();
}

void RavezezoListItemView::Refresh() {
  if (!viewModel) return;
  // Read once, so that the overlay, the button and the greyscale agree even if the trial opens or
  // closes meanwhile.
  const bool open = viewModel->IsTimeframeActive();
  timerContainer->SetActive(viewModel->IsTimerShown());
  lockedOverlay->SetActive(!open);
  enterButton->SetInteractable(open);
  title->SetText(viewModel->TitleText());
  // Without an icon of its own, the trial keeps the picture already on the entry.
  if (!viewModel->definitionModel->rewardIcon.empty())
    headerIcon->SetSprite(GetAssets().LoadSprite(viewModel->definitionModel->rewardIcon));
  description->SetText(viewModel->definitionModel->descriptionText);
  // The boss is nobody's hero: its card only shows it.
  loadCharacterAvatar->LoadAvatar(viewModel->BossCharacter(),
                                  {.shouldLookRight = false, .cardState = CardStates::ReadOnly});
  backgroundImage->Object().SetMaterial(open ? Material::Default : Material::Greyscale);
  RefreshTimer();
}

// Sets the label and the running clock for the trial's present state. Called from Refresh, which
// has already checked the model.
void RavezezoListItemView::RefreshTimer() {
  if (!viewModel->IsTimerShown()) return;
  const Color color = viewModel->IsTimeframeActive() ? activeTimerColor : inactiveTimerColor;
  // Applied to the text before the colour is added, so that the markup around it isn't turned to
  // capitals.
  const auto caps = [this](std::string text) { return isTimerTextInAllCaps ? ToUpper(text) : text; };
  // The label is that of the trial as it stands at this refresh, open or closed.
  timerLeft->SetText(WithHTMLColor(caps(viewModel->GetTimerLeftText()), color));
  // A clock that jumps past the opening or the closing never counts down to zero, so the change of state itself
  // refreshes the entry.
  textTimer->SetRefreshMethod(
      [weak = Weak(this), model = viewModel, wasActive = viewModel->IsTimeframeActive()] {
        // wasActive is the state at the last refresh. If the trial was closed then and is open
        // now, the two differ and a refresh is due; that refresh installs a new callback holding
        // the new state, so the change is answered once.
        if (weak && model->IsTimeframeActive() != wasActive) {
          // Put off rather than called here, because Refresh replaces the very callback that is
          // running. The entry may be destroyed before the delayed call comes, hence the second
          // check.
          weak->After(0, [weak] {
            if (weak) weak->Refresh();
          });
        }
        return model->TimerRefreshMethod();
      },
      false,
      [weak = Weak(this)] {
        // The ordinary way from one state to the next: the countdown ends and the entry is drawn
        // anew.
        if (weak) weak->Refresh();
      },
      std::nullopt, false,
      [model = viewModel, color, caps](int64_t seconds, const std::string& text) {
        // The colour is the one chosen at this refresh; it changes with the next refresh, not with
        // the ticks.
        return WithHTMLColor(caps(model->GetTimerText(seconds, text)), color);
      });
}

void RavezezoListItemView::EnterPressed() {
  // Asked again at the press, since the trial may have closed after the last refresh left the
  // button enabled.
  if (!viewModel || !viewModel->IsTimeframeActive()) return;
  viewModel->OnItemSelected(viewModel->definitionModel);
}

// ---- RavezezoLevelListItemView ----

void RavezezoLevelListItemView::Bind(Binder& b) {
  b("lockedOverlay", lockedOverlay);
  b("simpleRewardsDisplayView", simpleRewardsDisplayView);
  b("title", title);
  b("stateStatus", stateStatus);
  b("battleButton", battleButton);
  b("energyCost", energyCost);
  b("lockedTooltip", lockedTooltip);
  b("unlockedTextColor", unlockedTextColor);
  b("stateDefaultTextColor", stateDefaultTextColor);
  b("BattlePressed", &RavezezoLevelListItemView::BattlePressed);
}

// Fills the entry once from its model; a change of state reaches the player through new entries,
// made by RavezezoLevelListView::RefreshState.
void RavezezoLevelListItemView::Init(Ref<RavezezoLevelListItemViewModel> model) {
  viewModel = std::move(model);
  Object().SetName("level_" + std::to_string(viewModel->LevelDisplayNumber()));
  const bool locked = viewModel->IsLocked();
  // A locked level swaps its battle button for the overlay, so exactly one of the two is active.
  battleButton->SetActive(!locked);
  lockedOverlay->SetActive(locked);
  stateStatus->SetText(viewModel->StateStatusText());
  stateStatus->SetColor(viewModel->IsCurrentLevel() ? unlockedTextColor : stateDefaultTextColor);
  title->SetText(viewModel->Title());
  energyCost->SetText(ToGameString(viewModel->EnergyCost(), GameStringShortenFormatCondition::From100K));
  simpleRewardsDisplayView->LoadRewards(viewModel->Rewards());
  lockedTooltip->SetText(viewModel->LockedTooltipText());
}

void RavezezoLevelListItemView::BattlePressed() {
  // The lock is checked here too, so the bound handler does nothing on a locked level however it
  // is called.
  if (viewModel && !viewModel->IsLocked()) viewModel->OnRavezezoLevelSelected();
}

// ---- RavezezoLevelListView ----

std::optional<Weak<SceneObject>> RavezezoLevelListView::FirstLevelBattleButton() const {
  // Takes the first active entry in the order of the search, whether or not its level is locked;
  // there is none until the list has been built.
  const auto items = Object().GetAllInChildren<RavezezoLevelListItemView>(Search::ActiveOnly);
  if (items.empty()) return std::nullopt;
  return items.front()->BattleButton();
}

void RavezezoLevelListView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("levelTitle", title);
  b("listItemTemplate", listItemTemplate);
  b("contentContainer", contentContainer);
  b("battleDialog", battleDialog);
  b("topPanelController", topPanelController);
}

void RavezezoLevelListView::OnCreated() {
  ModalPopup::OnCreated();
  // Handed over at creation, so that the view model has the dialog before PlayLevel asks it for a
  // battle.
  viewModel->SetBattleDialog(battleDialog);
}

void RavezezoLevelListView::Init(Ref<RavezezoDefinitionModel> definitionModel) {
  UntilDestroyed().Add(viewModel->OnStateChanged, &RavezezoLevelListView::RefreshState);
  // Comes after the subscription, so that a change of state raised during this call already
  // rebuilds the list.
  viewModel->Init(std::move(definitionModel));
}

void RavezezoLevelListView::RefreshState() {
  title->SetText(viewModel->Title());
  // An entry may already be gone with its parent, so the weak handle is checked before its object
  // is destroyed.
  for (const auto& entry : entries)
    if (entry) entry->Object().Destroy();
  entries.clear();
  for (const Ref<RavezezoLevelDefinitionModel>& level : viewModel->Items()) {
    const auto entry = Instantiate<RavezezoLevelListItemView>(listItemTemplate, contentContainer);
    const auto model = MakeRef<RavezezoLevelListItemViewModel>(level);
    // Connected before the entry gets the model, so that no press can come without a listener.
    model->OnRavezezoLevelClicked.Add(this, &RavezezoLevelListView::OnBattleRequested);
    entry->Init(model);
    entries.push_back(entry);
  }
}

void RavezezoLevelListView::OnBattleRequested(Ref<RavezezoLevelDefinitionModel> level) {
  // The task is kept in a member so that its handle outlives this call; a new battle replaces the
  // one held.
  battle = PlayLevel(std::move(level));
}

Task<> RavezezoLevelListView::PlayLevel(Ref<RavezezoLevelDefinitionModel> level) {
  co_await viewModel->ExecuteBattle(std::move(level));
}

void RavezezoLevelListView::OnEnabled() {
  // Without a panel or a trial, the top bar is left as it is. Otherwise it shows world energy
  // together with the currencies of the trial's tome class.
  if (topPanelController && viewModel->DefinitionModel()) {
    topPanelController->SetState(
        {TopPanelCurrency::WorldEnergy},
        TomeCurrencyBarHelper::GetCurrenciesListForTomeClass(viewModel->DefinitionModel()->tomeClass, true), false,
        false, true);
  }
  // Paired with the pop in OnDisabled, so that each showing leaves the music stack as it found it.
  // The base class is called last here and first there, which makes the two mirror each other.
  audioManager->PushRavezezoMusic();
  ModalPopup::OnEnabled();
}

void RavezezoLevelListView::OnDisabled() {
  ModalPopup::OnDisabled();
  audioManager->PopRavezezoMusic();
}

// ---- RavezezoScreen ----

std::optional<Weak<Button>> RavezezoScreen::EnterButtonOf(TomeClass tomeClass) const {
  // The first entry of the class wins. Entries without a model or definition are passed over, as
  // they have no class to compare.
  for (const Weak<RavezezoListItemView>& item : Object().GetAllInChildren<RavezezoListItemView>()) {
    const Ref<RavezezoListItemViewModel>& model = item->ViewModel();
    if (!model || !model->definitionModel || model->definitionModel->tomeClass != tomeClass) continue;
    return item->EnterButton();
  }
  return std::nullopt;
}

void RavezezoScreen::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("listItemTemplate", listItemTemplate);
  b("contentContainer", contentContainer);
  b("ravezezoLevelListView", ravezezoLevelListView);
}

void RavezezoScreen::OnCreated() {
  ModalPopup::OnCreated();
  // The first build of the list, in which the entries load their bosses' avatars, runs under the
  // default viewing context. It is popped right after, so the context beneath is in force again
  // once the screen exists.
  playerViewingContextManager->PushDefaultContextNoAllocs(PlayerViewingContextSource::RavezezoScreen);
  RefreshState();
  playerViewingContextManager->PopContext(PlayerViewingContextSource::RavezezoScreen);
}

void RavezezoScreen::OnEnabled() {
  ModalPopup::OnEnabled();
  // Lasts only while the screen is enabled, so a hidden screen doesn't rebuild its entries on the
  // signal.
  UntilDisabled().Subscribe<RefreshRavezezoUISignal>(*signalBus, &RavezezoScreen::OnRefresh);
}

void RavezezoScreen::OnRefresh(const RefreshRavezezoUISignal&) { RefreshState(); }

void RavezezoScreen::RefreshState() {
  // Reloaded before the entries are made, since they hold on to the models that GetAll returns.
  definitions->Reload();
  for (const auto& entry : entries)
    if (entry) entry->Object().Destroy();
  entries.clear();
  for (const Ref<RavezezoDefinitionModel>& model : definitions->GetAll()) {
    const auto entry = Instantiate<RavezezoListItemView>(listItemTemplate, contentContainer);
    const auto item = MakeRef<RavezezoListItemViewModel>(model);
    item->OnItemSelected.Add(this, &RavezezoScreen::ShowRavezezoLevelsList);
    entry->Init(item);
    entries.push_back(entry);
  }
}

void RavezezoScreen::ShowRavezezoLevelsList(Ref<RavezezoDefinitionModel> definitionModel) {
  // Reached from an entry's press and from RavezezoUIController, so the trial is checked here for
  // both: a null or closed one opens nothing.
  if (!definitionModel || !definitionModel->IsTimeFrameActive() || !ravezezoLevelListView) return;
  // Goes before presenting, because OnEnabled reads the view model's definition to choose the
  // currencies in the top bar.
  ravezezoLevelListView->Init(std::move(definitionModel));
  stackManager->PresentScreen(*ravezezoLevelListView);
}

// ---- RavezezoUIController ----

Task<> RavezezoUIController::ShowRavezezoLevelsList(Ref<RavezezoDefinitionModel> definitionModel,
                                                    std::optional<int32_t> /*levelNumberToFocusOn*/) {
  co_await Show({}, {});
  // The view is looked at only after Show has been awaited, and may still be absent; then the
  // trial isn't opened.
  if (view) view->ShowRavezezoLevelsList(std::move(definitionModel));
}

// ---- Installation ----

void RavezezoInstaller::InstallBindings(Container& container) {
  container.Bind<RavezezoLevelListViewModel>().NonLazy();
}

void InstallTrialScreens(Container& container) {
  // One binding answers for both the class and its interface.
  container.Bind<RavezezoUIController>().As<RavezezoUIController, IRavezezoUIController>();
}

void RegisterTrialViews(engine::ComponentRegistry& views) {
  views.Add<RavezezoInstaller>("RavezezoInstaller");
  views.Add<RavezezoScreen>("RavezezoScreen");
  views.Add<RavezezoListItemView>("RavezezoListItemView");
  views.Add<RavezezoLevelListView>("RavezezoLevelListView");
  views.Add<RavezezoLevelListItemView>("RavezezoLevelListItemView");
}

}  // namespace velmora
