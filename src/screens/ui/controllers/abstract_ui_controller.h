#pragma once

#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "screens/ui/controllers/i_ui_controller.h"
#include "screens/ui/stack/presentable_screen.h"

namespace velmora {

class IProjectContextSignalBus;
class IScreenLoader;
class KeptScreens;

// The part of a controller that does not depend on its view's and its payload's type.
class UIControllerBase : public IInitializable, public IDisposable, public Tracked {
 public:
  void Initialize() override;
  void Dispose() override;
  virtual bool IsShowing() const { return screen && screen->IsActive(); }

  // Its screen has been taken from its loaded scene.
  bool HasLoadedScreen() const { return static_cast<bool>(screen); }
  // Its screen shows or waits in the stack, or another screen of its scene does.
  bool IsInUse() const;
  std::string LoadedSceneName() const { return SceneName(); }
  // A screen whose scene goes on working while it is closed keeps it loaded however many others are opened.
  virtual bool KeepsSceneWhenClosed() const { return false; }
  // Forgets its screen, and unloads the scene when told to, so that the next opening loads it again.
  void LetGo(bool unload);

 protected:
  virtual std::string SceneName() const = 0;
  virtual AllowedScenes AllowedParentScenes() const { return {}; }
  virtual bool ShouldClearScreenStackOnOpen() const { return false; }
  // Whoever closed the view.
  virtual void OnClosedHandler() {}
  // Into the UI scene's container, before its own installers.
  virtual void InstallBindings(Container& /*container*/) {}
  virtual void OnCloseControllerHandler() = 0;
  // Drops what was taken from the scene as it is let go.
  virtual void ForgetScreen() {}

  Task<> LoadUIScene(LoadingScreenMode mode, ContainerCallback bindPayload, ContainerCallback onContainerReady);
  void ShowPopup(const ScreenState& state = {});
  void ClosePopup();
  // Its screen is being shown: of the closed screens, those used last keep their scenes loaded, and the others are
  // let go now.
  void MarkUsed();
  void MarkClosed();

  Inject<IProjectContextSignalBus> projectSignalBus;
  Inject<IScreensStackManager> screensStackManager;
  Inject<ISceneNavigationService> sceneNavigationService;
  Weak<PresentableScreen> screen;
  Inject<IScreenLoader> screenLoader;
  Inject<KeptScreens> keptScreens;
};

// Loads a feature's UI scene when it is first opened, keeps it while it is among the screens used last, and presents
// its view. `Interface` is the feature's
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
  void ForgetScreen() override { view = nullptr; }

  void TakeView(Container& container) {
    view = container.TryResolve<View>();
    if (!view) view = container.Resolve<Scene>().Root().GetInChildren<View>();
    screen = view;
    if (!view) return;
    view->SetActive(view->IsDisplayedInStack());
    view->onClosed.Add(this, &AbstractUIController::OnViewClosed);
  }

  void OnViewClosed() {
    MarkClosed();
    OnClosedHandler();
  }
};

}  // namespace velmora
