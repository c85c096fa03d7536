/*
 * Runs the life of a controller's screen: loading its scene, presenting it on the stack, closing
 * it and letting it go. The screen field ties the steps together: it is set while the scene loads,
 * cleared by LetGo, and tested before each use. KeptScreens is told of openings and closings, and
 * calls LetGo on controllers in return.
 */
#include "screens/ui/controllers/abstract_ui_controller.h"

#include <algorithm>

#include "core/log/error_report_wrapper.h"
#include "core/signals/signal_bus.h"
#include "screens/ui/controllers/kept_screens.h"
#include "screens/ui/controllers/screen_loader.h"

namespace velmora {

void UIControllerBase::Initialize() {
  projectSignalBus->Subscribe<CloseAllAdditiveUIControllersSignal>(this, &UIControllerBase::OnCloseControllerHandler);
}

void UIControllerBase::Dispose() { projectSignalBus->UnsubscribeAll<CloseAllAdditiveUIControllersSignal>(this); }

Task<> UIControllerBase::LoadUIScene(LoadingScreenMode mode, ContainerCallback bindPayload,
                                     ContainerCallback onContainerReady) {
  const auto span = ErrorReportWrapper::StartSpan("Screen-Load-" + SceneName());
  // The load goes on even if the controller's own scene is replaced meanwhile.
  const auto extraBindings = [self = Weak(this), bindPayload](Container& container) {
    // The payload is captured by value, so it can be bound without the controller; InstallBindings
    // needs the controller alive.
    bindPayload(container);
    if (self) self->InstallBindings(container);
  };
  co_await screenLoader->Load(SceneName(), mode, onContainerReady, AllowedParentScenes(), extraBindings);
  if (!screen) co_return;
  // Counts the load as a use even when Show was told only to load and ShowPopup won't follow.
  MarkUsed();
}

bool UIControllerBase::IsInUse() const {
  if (!screen) return false;
  if (IsShowing() || screen->IsDisplayedInStack()) return true;
  // Other controllers can have views in the same scene, and unloading it would take those down
  // too.
  const auto others = screen->ScreenObject().GetScene().Root().GetAllInChildren<PresentableScreen>();
  return std::ranges::any_of(others, [](const Weak<PresentableScreen>& other) {
    return other && (other->IsDisplayedInStack() || other->IsFocused());
  });
}

void UIControllerBase::LetGo(bool unload) {
  if (!screen) return;
  screen = nullptr;
  ForgetScreen();
  // KeptScreens passes true to just one controller of a shared scene, so that the scene is
  // unloaded once.
  if (unload) (void)screenLoader->Unload(SceneName());
}

void UIControllerBase::MarkUsed() {
  KeptScreens* kept = keptScreens.TryGet();
  if (!kept || !screen) return;
  kept->Opening(*this);
}

void UIControllerBase::MarkClosed() {
  if (KeptScreens* kept = keptScreens.TryGet(); kept && screen) kept->Used(*this);
}

void UIControllerBase::ShowPopup(const ScreenState& state) {
  MarkUsed();
  // Clears the stack before presenting, or the new screen would be closed with the others.
  if (screen && ShouldClearScreenStackOnOpen()) screensStackManager->CloseAllScreens();
  if (screen) screensStackManager->PresentScreen(*screen, state);
}

void UIControllerBase::ClosePopup() {
  if (screen && screen->IsActive()) screensStackManager->CloseScreen(*screen);
}

}  // namespace velmora
