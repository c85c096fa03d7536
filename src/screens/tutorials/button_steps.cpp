/*
 * Ends a lesson step when a button is clicked, and lets a step be aimed at a target found by tag.
 * A button step listens from `Initialize` on and copies its mask settings into `itemsData`; with
 * no button by then, it logs an error and subscribes to nothing. A tag step waits for its tag in
 * `Initialize` or, with `searchInExecute`, in `Execute`, then prepares its dynamic step and takes
 * over that step's `itemsData`.
 */
#include "screens/tutorials/button_steps.h"

#include "core/async/waits.h"
#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "engine/controls/button.h"
#include "engine/templates/binder.h"
#include "screens/tutorials/tutorial_scenario.h"
#include "screens/tutorials/tutorial_step_factory.h"

namespace velmora {

void TutorialButtonStep::Bind(engine::Binder& b) {
  b.Optional("button", hookToButton);
  b("maskSize", buttonMaskSize);
  b("maskType", buttonMaskType);
  b("transparent", isButtonMaskTransparent);
  TutorialControlStep::Bind(b);
}

Task<> TutorialButtonStep::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  if (!hookToButton) {
    VortisanLogger::LogError("hookToButton is null in TutorialButtonStep");
    co_return;
  }
  Listen();
  itemsData.ClickArea = hookToButton;
  // A size of zero counts as not set, and the tap area then takes the button object's own size.
  if (IsZero(itemsData.customMaskSize)) itemsData.customMaskSize = hookToButton->Object().Size();
  itemsData.MaskSize = buttonMaskSize;
  itemsData.MaskType = buttonMaskType;
  itemsData.transparentMask = isButtonMaskTransparent;
}

void TutorialButtonStep::Subscribe() { hookToButton->onClick.Add(this, &TutorialButtonStep::ReleaseTutorialStep); }

void TutorialButtonStep::Unsubscribe() {
  if (hookToButton) hookToButton->onClick.Remove(this, &TutorialButtonStep::ReleaseTutorialStep);
}

void TutorialButtonStep::SetButton(Weak<engine::Button> button) {
  if (button.Get() == hookToButton.Get()) return;
  const bool listening = IsListening();
  // This must come before the field is overwritten: the listener is removed through the old
  // button, which is still held here.
  Unsubscribe();
  hookToButton = std::move(button);
  if (!listening) return;
  itemsData.ClickArea = hookToButton;
  if (hookToButton) Subscribe();
  // On the screen now, the mask moves its hole and hand to the new button.
  if (parentScenario && parentScenario->CurrentStep().Get() == this) parentScenario->RefreshTutorialItems();
}

Weak<engine::SceneObject> TutorialButtonStep::TaggedObject() const {
  return hookToButton ? Weak<engine::SceneObject>(&hookToButton->Object()) : Weak<engine::SceneObject>();
}

void TutorialButtonStep::SetTaggedObject(Weak<engine::SceneObject> object) {
  SetButton(object ? object->Get<engine::Button>() : Weak<engine::Button>());
}

void TutorialTagStep::Bind(engine::Binder& b) {
  b("tag", stepId);
  b("disableMask", shouldDisableMask);
  b("searchInExecute", shouldSearchForTagInExecute);
  if (Ref<TutorialStep> step = BindOnlyChildStep(b)) dynamicStep = std::move(step);
}

Task<> TutorialTagStep::Initialize(Container& scenarioContainer) {
  co_await TutorialStep::Initialize(scenarioContainer);
  tagService = &scenarioContainer.Resolve<TutorialTagService>();
  container = &scenarioContainer;
  itemsData.disableMask = shouldDisableMask;
  // Only a search made in `Execute` with the mask on is timed; with `disableMask` set, or when
  // searching in `Initialize`, the wait has no limit.
  shouldAddCancellationToken = !shouldDisableMask && shouldSearchForTagInExecute;
  if (!shouldSearchForTagInExecute) co_await SearchForTag();
}

Task<> TutorialTagStep::Execute() {
  if (shouldSearchForTagInExecute) {
    co_await SearchForTag();
    // A tag found here replaces `itemsData` only now, after `Initialize`, so the scenario has to
    // refresh its items.
    if (parentScenario) co_await parentScenario->RefreshTutorialItems();
  }
  if (!dynamicStep) throw std::runtime_error("The tag " + stepId + " brought no step to run");
  co_await dynamicStep->Execute();
}

void TutorialTagStep::Stop() {
  TutorialStep::Stop();
  if (dynamicStep) dynamicStep->Stop();
}

Task<> TutorialTagStep::SearchForTag() {
  TutorialTagRequest request{stepId, {}};
  const Task<Weak<TutorialTag>> found = tagService->RequestTag(request);
  // A search abandoned on the way, as when its lesson is skipped or its scene goes, takes its request back too.
  const ScopeGuard withdraw([service = Weak<TutorialTagService>(tagService), id = stepId, found] {
    // `IsDone` spares a request already answered, and `HasPendingRequest` one that the timeout
    // below has already cancelled.
    if (service && !found.IsDone() && service->HasPendingRequest(id)) service->CancelRequest(id);
  });
  if (shouldAddCancellationToken) {
    // The result is the index of the task that finished first: 0 for the tag, 1 for the 3 second
    // timeout.
    const int first = co_await WhenAny({found, WaitSeconds(TAG_TIMEOUT_SECONDS)});
    if (first != 0) {
      // Given up: the request goes, so that the next search for this tag may wait again.
      tagService->CancelRequest(stepId);
      CancelAndRenewAbort();
      co_return;
    }
  } else {
    co_await found;
  }
  if (const Weak<TutorialTag> tag = found.Get()) HandleFoundTag(*tag);
}

// A tag without an object brings its own step, which replaces a bound one; a tag with an object
// needs a bound step to aim at it. If neither gives a step, nothing is prepared and `Execute`
// throws.
void TutorialTagStep::HandleFoundTag(TutorialTag& tag) {
  if (!tag.TaggedObject()) {
    dynamicStep = tag.GetTutorialStep();
  } else if (dynamicStep) {
    // The target is set before `Initialize` below, because a button step looks for its button
    // there.
    dynamicStep->SetTaggedObject(tag.TaggedObject());
  }
  if (!dynamicStep) return;
  dynamicStep->parentScenario = parentScenario;
  dynamicStep->Initialize(*container);
  itemsData = dynamicStep->itemsData;
}

}  // namespace velmora
