/*
 * Carries out the tutorial steps that work on toggles, framed areas, input, scrolling and kingdom
 * signals. Bind reads a step's settings, Initialize prepares its services and the `itemsData` for
 * the mask, and Execute then acts or waits. Toggle and dialog steps wait for the player, unless
 * the toggle is immediate; the input, scroll, focus and multi-part steps act and finish.
 */
#include "screens/tutorials/interface_steps.h"

#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/toggle.h"
#include "engine/templates/binder.h"
#include "game/tutorials/i_tutorial_service.h"
#include "screens/kingdom/kingdom_signals.h"
#include "screens/tutorials/tutorial_scenario.h"
#include "screens/ui/motion/event_system_util.h"

namespace velmora {

void TutorialToggleStep::Bind(engine::Binder& b) {
  b.Optional("toggle", toggle);
  b("isOn", isOn);
  b("immediate", immediate);
  b("maskSize", toggleMaskSize);
  TutorialControlStep::Bind(b);
}

Task<> TutorialToggleStep::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  if (!toggle) throw std::runtime_error("toggle is NULL in TutorialToggleStep");
  itemsData.toggleArea = toggle;
  itemsData.MaskSize = toggleMaskSize;
  // A size set beforehand is kept; a zero one takes the toggle's own, so a toggle of 120 by 60
  // gives 120 by 60.
  if (IsZero(itemsData.customMaskSize)) itemsData.customMaskSize = toggle->Object().Size();
  Listen();
}

Task<> TutorialToggleStep::Execute() {
  // The toggle is held weakly and may have gone since Initialize; here that is logged and ends the
  // step, where Initialize throws.
  if (!toggle) {
    VortisanLogger::LogError("toggle is NULL in TutorialToggleStep");
    co_return;
  }
  if (immediate) {
    toggle->SetOn(isOn);
    Dispose();
    ForgetUse();
    co_return;
  }
  co_await TutorialControlStep::Execute();
}

void TutorialToggleStep::Subscribe() { toggle->onValueChanged.Add(this, &TutorialToggleStep::ReleaseTutorialStep); }

void TutorialToggleStep::Unsubscribe() {
  if (toggle) toggle->onValueChanged.Remove(this, &TutorialToggleStep::ReleaseTutorialStep);
}

Weak<engine::SceneObject> TutorialToggleStep::TaggedObject() const {
  return toggle ? Weak<engine::SceneObject>(&toggle->Object()) : Weak<engine::SceneObject>();
}

void TutorialToggleStep::SetTaggedObject(Weak<engine::SceneObject> object) {
  toggle = object ? object->Get<engine::Toggle>() : Weak<engine::Toggle>();
}

void ActivateToggleTutorialStep::Bind(engine::Binder& b) { b.Optional("toggle", toggle); }

// The work is done here rather than in Execute, so among the main steps the toggle is on before
// the mask shows this step.
Task<> ActivateToggleTutorialStep::Initialize(Container& /*container*/) {
  if (toggle) toggle->SetOn(true);
  co_return;
}

void TutorialDialogMask::Bind(engine::Binder& b) {
  BindLines(b, storyState);
  b.Optional("area", maskArea);
  b("maskScale", maskScale);
}

Task<> TutorialDialogMask::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  const TaskCompletionSource<> promise;
  stateFinishedPromise = promise;
  itemsData.storyStates = storyState;
  itemsData.rectMask = maskArea;
  itemsData.MaskSize = maskScale;
  // The callback holds a copy of the promise and not the step, so it can fire before Execute; this
  // relies on copies sharing one result.
  itemsData.onTerminate = [promise] { promise.SetResult(); };
}

Task<> TutorialDialogMask::Execute() {
  if (!stateFinishedPromise) stateFinishedPromise = TaskCompletionSource<>();
  const TaskCompletionSource<> promise = *stateFinishedPromise;
  co_await promise.GetTask();
  // A finished promise left here would let a second Execute through at once.
  stateFinishedPromise.reset();
}

void TutorialInputBlock::Bind(engine::Binder& b) { b("enabled", isEventSystemEnabled); }

Task<> TutorialInputBlock::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  eventSystem = container.TryResolve<IEventSystemUtil>();
}

Task<> TutorialInputBlock::Execute() {
  if (!eventSystem) co_return;
  eventSystem->SetEnabled(isEventSystemEnabled);
  // Counts the blocks for UndoSettings to take back: off, off, on counts 1, 2, 1, which leaves one
  // SetEnabled(true) to make.
  if (parentScenario) parentScenario->CountInputBlock(!isEventSystemEnabled);
}

void SetScrollRectPositionStep::Bind(engine::Binder& b) {
  b.Optional("scrollRect", scrollRect);
  b("position", position);
}

Task<> SetScrollRectPositionStep::Execute() {
  // Only the vertical position changes; the horizontal one is read back and kept.
  if (scrollRect) scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, position});
  co_return;
}

void TutorialStepFocusOnKingdomStructure::Bind(engine::Binder& b) { b("structureType", structureType); }

Task<> TutorialStepFocusOnKingdomStructure::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  signalBus = &container.Resolve<ISceneContextSignalBus>();
}

// Needs Initialize first, which sets the bus. The step ends once the signal is fired.
Task<> TutorialStepFocusOnKingdomStructure::Execute() {
  signalBus->Fire(RequestFocusOnKingdomStructureSignal{structureType});
  co_return;
}

void MultiPartTutorialStep::Bind(engine::Binder& b) { b("waitForNextPart", shouldWaitForNextPart); }

Task<> MultiPartTutorialStep::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  tutorialService = &container.Resolve<ITutorialService>();
}

Task<> MultiPartTutorialStep::Execute() {
  // Written for either value, so a part with false clears a wait that an earlier part began.
  tutorialService->SetIsWaitingForNextTutorial(shouldWaitForNextPart);
  co_return;
}

void TutorialDebugStep::Bind(engine::Binder& b) { b("message", message); }

}  // namespace velmora
