/*
 * Holds a tutorial back until something elsewhere in the game has happened, such as an animation
 * ending, a scene loading or the party arriving. The work is split over two phases: `Initialize`
 * runs the base part, resolves services and in some steps does the whole wait, and `Execute` waits
 * for what is left. Steps driven by signals share a pattern: `Initialize` makes a promise, the
 * signal's handler unsubscribes and completes it, and `Execute` awaits it and clears it. The
 * others poll a condition through `WaitUntil`. Where `Execute` uses a resolved service,
 * `Initialize` has to have run first, as the pointer is not checked.
 */
#include "screens/tutorials/waiting_steps.h"

#include "core/async/waits.h"
#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "engine/controls/button.h"
#include "engine/scene/scene_manager.h"
#include "engine/templates/binder.h"
#include "game/arena/dedovo/i_ded_ovo_stats_service.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/session/home_signals.h"
#include "game/session/i_scene_navigation_service.h"
#include "game/session/signals/general_signals.h"
#include "screens/maps_view/episode/episode_signals.h"
#include "screens/tutorials/tutorial_scenario.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/dialogs/i_battle_dialog.h"
#include "screens/ui/map_screens/i_episode_map_party_place.h"
#include "screens/ui/stack/i_screens_stack_manager.h"

namespace velmora {

void TutorialWaitVictoryAnimationStep::Bind(engine::Binder& b) { b("victoryAnimationType", victoryAnimationType); }

// With no stage completed there is no stage presentation to come. For `StageCompleted` and
// `wasStageCompleted` false this gives true and the step ends at once; for another type it gives
// false, and the step waits whether or not a stage was completed.
bool TutorialWaitVictoryAnimationStep::WaitsForNothing() const {
  return !wasStageCompleted && victoryAnimationType == VictoryAnimationType::StageCompleted;
}

// A failed lookup and a null manager both count as not shown, so `FinishOnceHidden` ends when the
// manager is gone instead of waiting on.
bool TutorialWaitVictoryAnimationStep::IsPresentationShown() const {
  const auto manager = victoryAnimations->Get();
  return manager.IsOk() && manager.Value() && manager.Value()->IsPlaying();
}

Task<> TutorialWaitVictoryAnimationStep::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  signalBus = &container.Resolve<ISceneContextSignalBus>();
  victoryAnimations = &container.Resolve<IVictoryAnimationManagerProvider>();
  victoryAnimationFinishPromise = TaskCompletionSource<>();
  if (WaitsForNothing()) co_return;
  // The handler does not look at what the signal carries, so the type is matched here: the step
  // subscribes only once the manager reports the awaited type, and the end of an earlier
  // presentation cannot finish it.
  co_await WaitUntil([this] {
    const auto manager = victoryAnimations->Get();
    return manager.IsOk() && manager.Value() && manager.Value()->AnimationType() == victoryAnimationType;
  });
  // Removing the handler first keeps a second `Initialize` from leaving it subscribed twice.
  signalBus->TryUnsubscribe<VictoryAnimationCompletedSignal>(
      this, &TutorialWaitVictoryAnimationStep::OnVictoryAnimationCompleted);
  signalBus->Subscribe<VictoryAnimationCompletedSignal>(this,
                                                        &TutorialWaitVictoryAnimationStep::OnVictoryAnimationCompleted);
}

Task<> TutorialWaitVictoryAnimationStep::Execute() {
  if (!victoryAnimationFinishPromise) victoryAnimationFinishPromise = TaskCompletionSource<>();
  // The handler completes the member's promise while this awaits the local one, so both have to
  // stand for the same completion. The local one keeps the wait independent of later changes to
  // the member.
  const TaskCompletionSource<> promise = *victoryAnimationFinishPromise;
  if (WaitsForNothing()) promise.SetResult();
  co_await promise.GetTask();
  // A completed promise left here would let the next `Execute` pass without waiting; once cleared,
  // a new one is made.
  victoryAnimationFinishPromise.reset();
}

// Unsubscribes before anything else, so one signal starts one wait. The signal alone does not end
// the step: the promise is completed by `FinishOnceHidden`, whose task is kept in `hiding`.
void TutorialWaitVictoryAnimationStep::OnVictoryAnimationCompleted(const VictoryAnimationCompletedSignal& /*signal*/) {
  Dispose();
  if (victoryAnimationFinishPromise) hiding = FinishOnceHidden(*victoryAnimationFinishPromise);
}

// Takes the promise by value, so it can still complete it if the member is cleared or replaced
// during the wait.
Task<> TutorialWaitVictoryAnimationStep::FinishOnceHidden(TaskCompletionSource<> promise) {
  co_await WaitUntil([this] { return !IsPresentationShown(); });
  promise.SetResult();
}

// Can be called before `Initialize`, when there is no bus yet, and repeatedly, as the handler does
// on its own before the step is disposed of.
void TutorialWaitVictoryAnimationStep::Dispose() {
  if (signalBus) {
    signalBus->TryUnsubscribe<VictoryAnimationCompletedSignal>(
        this, &TutorialWaitVictoryAnimationStep::OnVictoryAnimationCompleted);
  }
}

void TutorialWaitRankUpAnimationStep::Bind(engine::Binder& b) { b("transparent", transparentMask); }

Task<> TutorialWaitRankUpAnimationStep::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  signalBus = &container.Resolve<IProjectContextSignalBus>();
  // Drops the subscription of an earlier `Initialize`, so the handler is not called twice for one
  // signal.
  Dispose();
  signalBus->Subscribe<RankUpAnimationCompletedSignal>(this,
                                                       &TutorialWaitRankUpAnimationStep::OnRankUpAnimationCompleted);
  animationPromise = TaskCompletionSource<>();
  itemsData.transparentMask = transparentMask;
}

Task<> TutorialWaitRankUpAnimationStep::Execute() {
  // A signal that came after `Initialize` but before this has already completed the promise, so
  // the existing one is kept and the wait below ends at once. A new one is made only when none is
  // there.
  if (!animationPromise) animationPromise = TaskCompletionSource<>();
  const TaskCompletionSource<> promise = *animationPromise;
  co_await promise.GetTask();
  animationPromise.reset();
}

void TutorialWaitRankUpAnimationStep::OnRankUpAnimationCompleted(const RankUpAnimationCompletedSignal& /*signal*/) {
  Dispose();
  if (animationPromise) animationPromise->SetResult();
}

void TutorialWaitRankUpAnimationStep::Dispose() {
  if (signalBus) {
    signalBus->TryUnsubscribe<RankUpAnimationCompletedSignal>(
        this, &TutorialWaitRankUpAnimationStep::OnRankUpAnimationCompleted);
  }
}

void TutorialWaitBattleEventStep::Bind(engine::Binder& b) {
  b.Optional("battleEvent", battleEvent);
  b("waitForQuickBattle", shouldWaitForQuickBattle);
}

Task<> TutorialWaitBattleEventStep::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  // The dialog bound to the step comes first; without one, the first found in the loaded scenes is
  // taken. If there is none at this moment, the step does not wait for one to appear and its
  // initialisation simply ends.
  Weak<IBattleDialog> dialog = battleEvent;
  if (!dialog) dialog = container.Resolve<engine::SceneManager>().FindFirst<IBattleDialog>();
  if (!dialog) co_return;
  co_await WaitUntil([this, dialog] { return dialog && dialog->StandsReady(shouldWaitForQuickBattle); });
}

void TutorialWaitPartyReachedStageNodeStep::Bind(engine::Binder& b) { b("breadcrumb", isBreadcrumbNode); }

Task<> TutorialWaitPartyReachedStageNodeStep::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  signalBus = &container.Resolve<ISceneContextSignalBus>();
  // Optional here: without the scene manager `PartyStandsAtItsNode` gives false, and the arrival
  // signal alone ends the wait.
  scenes = container.TryResolve<engine::SceneManager>();
  partyArrivedAtStageNodePromise = TaskCompletionSource<>();
  // No walk follows when no stage was completed, so nothing is subscribed; `Execute` completes the
  // promise itself.
  if (!wasStageCompleted) co_return;
  Dispose();
  if (isBreadcrumbNode) {
    signalBus->Subscribe<PartyArrivedAtBreadcrumbNodeSignal>(
        this, &TutorialWaitPartyReachedStageNodeStep::OnArrivedAtBreadcrumbNode);
  } else {
    signalBus->Subscribe<PartyArrivedAtStageNodeSignal>(this,
                                                        &TutorialWaitPartyReachedStageNodeStep::OnArrivedAtStageNode);
  }
}

Task<> TutorialWaitPartyReachedStageNodeStep::Execute() {
  if (!partyArrivedAtStageNodePromise) partyArrivedAtStageNodePromise = TaskCompletionSource<>();
  const TaskCompletionSource<> promise = *partyArrivedAtStageNodePromise;
  if (!wasStageCompleted) promise.SetResult();
  // The party may stand at its node already: its walk ended before this step listened, as while another lesson
  // played, and no signal comes again.
  const Task<> arrived = promise.GetTask();
  // Either cause ends the wait: the signal, through the promise, or the party found standing on
  // the node.
  co_await WaitUntil([this, arrived] { return arrived.IsDone() || PartyStandsAtItsNode(); });
  // When the poll ended the wait, `Arrived` never ran and the handler is still subscribed, so it
  // is removed here.
  Dispose();
  partyArrivedAtStageNodePromise.reset();
}

// Looks the map up anew at each poll, so one that loads during the wait is found too. Without a
// map the answer is false, which means keep waiting.
bool TutorialWaitPartyReachedStageNodeStep::PartyStandsAtItsNode() const {
  if (!scenes) return false;
  const Weak<IEpisodeMapPartyPlace> map = scenes->FindFirst<IEpisodeMapPartyPlace>();
  if (!map) return false;
  return isBreadcrumbNode ? map->PartyStandsOnBreadcrumb() : map->PartyStandsOnStage();
}

void TutorialWaitPartyReachedStageNodeStep::OnArrivedAtStageNode(const PartyArrivedAtStageNodeSignal& /*signal*/) {
  Arrived();
}

void TutorialWaitPartyReachedStageNodeStep::OnArrivedAtBreadcrumbNode(
    const PartyArrivedAtBreadcrumbNodeSignal& /*signal*/) {
  Arrived();
}

void TutorialWaitPartyReachedStageNodeStep::Arrived() {
  Dispose();
  if (partyArrivedAtStageNodePromise) partyArrivedAtStageNodePromise->SetResult();
}

// Removes both handlers whichever was subscribed, so it holds even if `isBreadcrumbNode` has
// changed since.
void TutorialWaitPartyReachedStageNodeStep::Dispose() {
  if (!signalBus) return;
  signalBus->TryUnsubscribe<PartyArrivedAtStageNodeSignal>(
      this, &TutorialWaitPartyReachedStageNodeStep::OnArrivedAtStageNode);
  signalBus->TryUnsubscribe<PartyArrivedAtBreadcrumbNodeSignal>(
      this, &TutorialWaitPartyReachedStageNodeStep::OnArrivedAtBreadcrumbNode);
}

Task<> TutorialWaitNoPopupsStep::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  IScreensStackManager& stack = container.Resolve<IScreensStackManager>();
  // The stack is captured by reference, so it has to outlive this wait.
  co_await WaitUntil([&stack] { return stack.IsEmpty(); });
}

void TutorialWaitForSecondsStep::Bind(engine::Binder& b) { b("seconds", secondsToWait); }

Task<> TutorialWaitForSecondsStep::Execute() { co_await WaitSeconds(secondsToWait); }

void TutorialWaitForSceneLoadedStep::Bind(engine::Binder& b) { b("scene", sceneName); }

Task<> TutorialWaitForSceneLoadedStep::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  navigation = &container.Resolve<ISceneNavigationService>();
}

Task<> TutorialWaitForSceneLoadedStep::Execute() {
  // Asks for the state rather than listening for an event, so a scene that was loaded before the
  // step began counts as well.
  co_await WaitUntil([this] { return navigation->IsSceneLoaded(sceneName); });
}

void TutorialWaitForObjectDeactivation::Bind(engine::Binder& b) {
  b.Optional("object", objectToWaitFor);
  b("shouldBeActive", shouldBeActive);
}

Task<> TutorialWaitForObjectDeactivation::Execute() {
  if (!objectToWaitFor) throw std::runtime_error("WaitForObject has no object to wait for");
  // Watches the object set at the start: a later `SetTaggedObject` does not redirect a running
  // wait.
  const Weak<engine::SceneObject> watched = objectToWaitFor;
  // With `shouldBeActive` false, the default, this ends when the object is switched off; with
  // true, when it is switched on. A destroyed object ends it too, or the wait would never finish.
  co_await WaitUntil([watched, this] { return !watched || watched->IsActiveSelf() == shouldBeActive; });
  // Tells the two endings apart: an object that is gone cancels the step instead of completing it.
  if (!watched) throw TaskCancelled();
}

Task<> DedOvoCycleInProgressTutorialStep::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  stats = &container.Resolve<IDedOvoStatsService>();
  connection = &container.Resolve<IInternetConnectionManager>();
}

Task<> DedOvoCycleInProgressTutorialStep::Execute() {
  if (!parentScenario) co_return;
  co_await WaitUntil([this] { return connection->IsConnectedToInternet(); });
  // Checked again because the wait for a connection can be long, and the scenario may be gone by
  // its end.
  if (!parentScenario) co_return;
  // A cycle known from an earlier answer may be stale, when the server has stopped answering since: the lesson waits
  // for the server's word on the cycle now, from this update (shared with the arena's own, when one runs) or a later
  // one (the arena's refreshes), so that it starts over an arena that has really loaded.
  co_await stats->UpdateStatsFromBackend();
  // Both are needed: a cycle in progress whose last update got no answer keeps the lesson waiting
  // until a later update is answered.
  co_await WaitUntil([this] { return stats->IsCycleInProgress() && stats->DidServerAnswerLastUpdate(); });
}

}  // namespace velmora
