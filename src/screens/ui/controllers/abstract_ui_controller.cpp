#include "screens/ui/controllers/abstract_ui_controller.h"

#include "core/log/error_report_wrapper.h"
#include "core/signals/signal_bus.h"
#include "screens/navigation/screen_loader.h"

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
    bindPayload(container);
    if (self) self->InstallBindings(container);
  };
  co_await screenLoader->Load(SceneName(), mode, onContainerReady, AllowedParentScenes(), extraBindings);
}

void UIControllerBase::ShowPopup(const ScreenState& state) {
  if (screen && ShouldClearScreenStackOnOpen()) screensStackManager->CloseAllScreens();
  if (screen) screensStackManager->PresentScreen(*screen, state);
}

void UIControllerBase::ClosePopup() {
  if (screen && screen->IsActive()) screensStackManager->CloseScreen(*screen);
}

}  // namespace velmora
