/*
 * Shows the goals of the current stage state on one of two panels and swaps the panels when
 * another state loads. The orchestrator hands a state to a panel's view model, which works out the
 * icon and the counts and raises OnDataChanged; the view then redraws itself from the model's
 * getters. Goals met later reach both models by signal, but a model whose state is not the current
 * one ignores them. A view has to be injected before its model gets a state, since the default
 * icon and the redraw handler are set there.
 */
#include "screens/maps_view/explore/hud/stage_state_progress.h"

#include <utility>

#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "engine/controls/slider.h"
#include "game/data/stages/stage_state.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/explore_signals.h"
#include "game/maps/explore/explore_state_manager.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"

namespace velmora {

// ---- StageStateProgressViewModel ----

void StageStateProgressViewModel::InitWithState(Ref<StageState> state) {
  stageState = std::move(state);
  InitializeData();
}

void StageStateProgressViewModel::InitializeData() {
  // A null state leaves the earlier values in place and raises no event, so the panel does not
  // redraw.
  if (!stageState) return;
  iconSprite = stageState->iconSprite;
  maxProgress = static_cast<int32_t>(stageState->victoryConditions.size());
  description = stageState->shortDescription;
  if (iconSprite.empty()) iconSprite = DefaultIcon();
  RefreshData();
}

std::string StageStateProgressViewModel::DefaultIcon() const {
  const auto& input = intraSceneMessage->input;
  if (!stageState->victoryConditions.empty() && input && input->map) {
    const Ref<OverworldTile> tile = input->map->TryGetTile(stageState->victoryConditions.front().location);
    if (const Ref<PlayerReward> reward = tile ? tile->GetTileRewardForSprite() : nullptr) {
      // A reward without a picture falls through to the default, as do a missing tile and a tile
      // without a reward.
      if (std::string sprite = RewardUtils::RewardToSprite(*reward); !sprite.empty()) return sprite;
    }
  }
  return defaultSprite;
}

void StageStateProgressViewModel::RefreshData() {
  // The manager's count belongs to its current state and would not fit the maximum of another one.
  // Returning here also skips the event, so the view keeps what it last drew.
  if (!stageState || stageState != exploreStateManager->CurrentState()) return;
  const int32_t left = exploreStateManager->VictoryConditionsLeft();
  // With 5 goals and 2 left the panel reads 3/5; with none left it reads 5/5 and the marker shows.
  currProgress = maxProgress - left;
  shouldShowCompletionMarker = left == 0;
  OnDataChanged();
}

void StageStateProgressViewModel::Initialize() {
  signalBus->Subscribe<VictoryConditionMetSignal>(this, &StageStateProgressViewModel::OnConditionMet);
}

void StageStateProgressViewModel::Dispose() {
  if (signalBus)
    signalBus->TryUnsubscribe<VictoryConditionMetSignal>(this, &StageStateProgressViewModel::OnConditionMet);
}

// ---- StageStateProgressView ----

void StageStateProgressView::Bind(Binder& b) {
  Component::Bind(b);
  b("iconImage", iconImage);
  b("progressSlider", progressSlider);
  b("progressText", progressText);
  b("descriptionText", descriptionText);
  b("completionMarker", completionMarker);
  b("defaultStageStateSprite", defaultStageStateSprite);
}

// Before the orchestrator first hands this panel a state, which may come before the panel's own first frame.
void StageStateProgressView::OnInjected() {
  Component::OnInjected();
  // Has to be set before the first InitWithState, which copies the default into the icon when
  // nothing better is found.
  viewModel->SetDefaultSprite(defaultStageStateSprite);
  viewModel->OnDataChanged.Add(this, [this] { Refresh(); });
  viewModel->Initialize();
}

void StageStateProgressView::OnDestroyed() {
  // Leaves the bus before the base class ends the component, so that no later goal signal redraws
  // a destroyed view.
  viewModel->Dispose();
  Component::OnDestroyed();
}

void StageStateProgressView::Refresh() {
  const StageStateProgressViewModel& model = *viewModel;
  progressSlider->SetMaxValue(static_cast<float>(model.MaxProgress()));
  progressSlider->SetValueWithoutNotify(static_cast<float>(model.CurrProgress()));
  progressSlider->Object().SetActive(model.ShouldShowProgressSlider());
  progressText->SetText(Format("{0}/{1}", model.CurrProgress(), model.MaxProgress()));
  descriptionText->SetText(model.Description());
  completionMarker->SetActive(model.ShouldShowCompletionMarker());
  if (!model.IconSprite().empty()) iconImage->SetSprite(model.IconSprite());
}

// ---- StageStateProgressOrchestrator ----

void StageStateProgressOrchestrator::Bind(Binder& b) {
  Component::Bind(b);
  b("animator", animator);
  b("progress1", progress1);
  b("progress2", progress2);
}

void StageStateProgressOrchestrator::OnStarted() {
  Component::OnStarted();
  activeProgress = progress1;
  inactiveProgress = progress2;
  activeProgress->Object().SetName(INCOMING);
  inactiveProgress->Object().SetName(OUTGOING);
  activeProgress->ViewModel().InitWithState(exploreStateManager->CurrentState());
  activeProgress->Object().SetActive(true);
  inactiveProgress->Object().SetActive(false);
  // Subscribed last, when both roles are assigned and a load can swap them.
  UntilDestroyed().Subscribe<StageStateLoadedSignal>(*signalBus, &StageStateProgressOrchestrator::OnStateLoaded);
}

// The panel going out keeps what it showed while it goes.
void StageStateProgressOrchestrator::OnStateLoaded(const StageStateLoadedSignal& signal) {
  // The waiting panel takes the new state: progress1 shows the first one, progress2 the next, then
  // progress1 again.
  std::swap(activeProgress, inactiveProgress);
  activeProgress->Object().SetName(INCOMING);
  inactiveProgress->Object().SetName(OUTGOING);
  activeProgress->Object().SetActive(true);
  activeProgress->ViewModel().InitWithState(signal.stageState);
  // Fired after the names have changed hands, because the animation finds the panels by name.
  animator->SetTrigger(PROGRESS_SWAPPED);
}

}  // namespace velmora
