/*
 * Covers the screen, or one screen's content, while work runs. LoadingOverlay counts its starts
 * through InputHold, which turns input off at the first and on again after the last; Load wraps an
 * action in one start and one stop, and a failure leads through OfferRetry either back to Load or
 * to a false result. LocalLoadingOverlay leaves input alone and takes its drawing order from the
 * screen around it.
 */
#include "screens/ui/loading/loading_overlay.h"

#include "game/data/consts/general_strings.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/sorting/sorting_layer_controller.h"

namespace velmora {

void InputHold::Acquire() {
  if (count++ == 0) eventSystemUtil->SetEnabled(false);
}

void InputHold::Release() {
  // Two acquires need two releases: the count goes from 2 to 1 with input still off, then to 0,
  // which turns it on. At 0 a further release changes nothing.
  if (IsHeld() && --count == 0) eventSystemUtil->SetEnabled(true);
}

void LoadingOverlay::StartLoading() {
  if (isDestroyed) return;
  hold.Acquire();
  SetActive(true);
}

void LoadingOverlay::StopLoading() {
  if (isDestroyed) return;
  hold.Release();
  // Stays shown while another start is still waiting for its stop.
  SetActive(hold.IsHeld());
}

void LoadingOverlay::Dismiss(const std::function<void(bool)>& onComplete, bool isSuccessful) {
  // Stopped before reporting, so the callback runs with this loading's hold already released and
  // may start another.
  StopLoading();
  if (onComplete) onComplete(isSuccessful);
}

void LoadingOverlay::Load(LoadingAction loadingAction, std::function<void(bool)> onComplete) {
  if (isDestroyed) return;
  StartLoading();
  // Each start is stopped once, however often the action answers.
  auto answered = std::make_shared<bool>(false);
  loadingAction([self = Weak(this), answered, loadingAction, onComplete](bool succeeded) {
    // An answer that comes after the overlay is gone, or a second one, is dropped without
    // reporting. A retry passes through Load again and gets a fresh flag.
    if (!self || std::exchange(*answered, true)) return;
    if (succeeded) return self->Dismiss(onComplete, true);
    self->StopLoading();
    self->OfferRetry(loadingAction, onComplete);
  });
}

void LoadingOverlay::OfferRetry(LoadingAction loadingAction, std::function<void(bool)> onComplete) {
  const auto dialog =
      CharacterAlertDialog::LoadDialog({.characterID = CharacterAlertDialog::SERGEANT_ID,
                                        .dialogText = GameConsts::GeneralDialogMessages::ONLINE_ACTION_ERROR,
                                        .okStringLeft = "Retry",
                                        .cancelStringLeft = "Cancel"});
  if (!dialog) {
    // Without a dialog nobody can choose, so the failure is reported at once.
    if (onComplete) onComplete(false);
    return;
  }
  dialog->onAccept.Add(this, [this, loadingAction, onComplete] { Load(loadingAction, onComplete); });
  // The overlay was lifted when the action failed, so giving up only reports it.
  const auto giveUp = [onComplete] {
    if (onComplete) onComplete(false);
  };
  dialog->onReject.Add(this, giveUp);
  dialog->onCancel.Add(this, giveUp);
}

void LocalLoadingOverlay::Bind(Binder& b) {
  b("canvas", canvas);
  b("referenceCounted", referenceCounted);
  b("sortingLayerName", sortingLayerName);
  b("sortingOrder", sortingOrder);
}

void LocalLoadingOverlay::OnCreated() {
  screen = Object().GetInParents<PresentableScreen>();
  if (!screen) {
    canvas->SetSorting(sortingLayerName, sortingOrder);
    return;
  }
  UntilDestroyed().Add(screen->onUpdateCanvases, &LocalLoadingOverlay::FollowScreen);
  // The event tells only of later changes, so arguments the screen already has are applied here.
  if (const auto args = screen->GetCanvasesArgs()) FollowScreen(*args);
}

// The last order of the screen's own.
void LocalLoadingOverlay::FollowScreen(UpdateCanvasesArgs args) {
  // With a base of 200 and no offset this gives 199 plus ORDERS_PER_SCREEN, one below where the
  // next block of orders begins.
  canvas->SetSortingOrder(args.baseSortingIndex + args.additionalOffset + SortingLayerController::ORDERS_PER_SCREEN -
                          1);
}

void LocalLoadingOverlay::StartLoading() {
  // Without counting, refCount stays at 0 and a single stop hides the overlay, whatever the number
  // of starts.
  if (!referenceCounted || refCount++ == 0) SetActive(true);
}

// A stop that no start went before is not counted, or the next start would leave the overlay hidden.
void LocalLoadingOverlay::StopLoading() {
  if (referenceCounted && refCount == 0) return;
  if (!referenceCounted || --refCount == 0) SetActive(false);
}

}  // namespace velmora
