#pragma once

#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "screens/ui/controllers/i_ui_controller.h"
#include "screens/ui/stack/presentable_screen.h"

namespace velmora {

class IProjectContextSignalBus;
class IScreenLoader;

// The part of a controller that does not depend on its view's and its payload's type.
class UIControllerBase : public IInitializable, public IDisposable, public Tracked {
 public:
  void Initialize() override;
  void Dispose() override;
  virtual bool IsShowing() const { return screen && screen->IsActive(); }

 protected:
  virtual std::string SceneName() const = 0;
  virtual AllowedScenes AllowedParentScenes() const { return {}; }
  virtual bool ShouldClearScreenStackOnOpen() const { return false; }
  // Whoever closed the view.
  virtual void OnClosedHandler() {}
  // Into the UI scene's container, before its own installers.
  virtual void InstallBindings(Container& /*container*/) {}
  virtual void OnCloseControllerHandler() = 0;

  Task<> LoadUIScene(LoadingScreenMode mode, ContainerCallback bindPayload, ContainerCallback onContainerReady);
  void ShowPopup(const ScreenState& state = {});
  void ClosePopup();

  Inject<IProjectContextSignalBus> projectSignalBus;
  Inject<IScreensStackManager> screensStackManager;
  Inject<ISceneNavigationService> sceneNavigationService;
  Weak<PresentableScreen> screen;
  Inject<IScreenLoader> screenLoader;
};

// Loads a feature's UI scene when it is first opened, keeps it, and presents its view. `Interface` is the feature's
// IUIController. The view is the one that the UI scene binds, or else the first of its class in that scene.
template <class View, class Interface = IUIController<>>
class AbstractUIController : public UIControllerBase, public Interface {
 public:
  using Payload = Interface::Payload;

  Task<> Show(Payload payload = {}, ShowOptions options = {}) override {
    if (!view) {
      co_await LoadUIScene(
          options.loadingScreenMode,
          [payload](Container& container) { container.BindValue(payload).WithId(BindingIds::UIControlller::PAYLOAD); },
          [this](Container& container) { TakeView(container); });
    } else if constexpr (!std::is_same_v<Payload, VoidPayload>) {
      view->UpdatePayload(std::move(payload));
    }
    if (!options.shouldOnlyLoad) ShowPopup(options.state);
  }

  void Dismiss() override { ClosePopup(); }

 protected:
  // Empty until the UI scene has loaded, and again once it is gone.
  Weak<View> view;

 private:
  void OnCloseControllerHandler() final { Dismiss(); }

  void TakeView(Container& container) {
    view = container.TryResolve<View>();
    if (!view) view = container.Resolve<Scene>().Root().GetInChildren<View>();
    screen = view;
    if (!view) return;
    view->SetActive(view->IsDisplayedInStack());
    view->onClosed.Add(this, &AbstractUIController::OnClosedHandler);
  }
};

}  // namespace velmora
