#pragma once

#include "engine/view.h"
#include "screens/ui/stack/i_screens_stack_manager.h"

namespace velmora {

class IEnergyManagerProvider;
class ILocalPlayerProvider;
class ISceneContextSignalBus;
class Player;

// The base of every screen. It stays hidden until it is presented, and then draws at its place in the stack.
// Templates can call `Show` and `Close`. An override of `Bind` or of a component's moment calls the base first.
class PresentableScreen : public Component, public IPresentableScreen, private IManagedPresentableScreen {
 public:
  void Bind(Binder& b) override;

  virtual void Show() { stackManager->PresentScreen(*this); }
  // A sub-screen closes the whole screen that it belongs to.
  virtual void Close() { stackManager->CloseScreen(TopLevelScreen()); }
  void CloseIfShowing();
  // For a screen's own back handling; the stack only ever asks `OnBackCloseAttempt`.
  virtual void HandleBackPressed() {}
  // False for a panel that is embedded in another screen.
  virtual bool IsPartOfScreensStack() const { return true; }

  std::string Name() const override { return Object().Name(); }
  SceneObject& ScreenObject() const final { return Object(); }
  Weak<IPresentableScreen> Parent() const final { return parentScreen; }
  bool IsDisplayedInStack() const final { return isDisplayedInStack; }
  bool IsFocused() const final { return isFocused; }
  bool IsSingleInstance() const override { return false; }
  IManagedPresentableScreen& ManagedInterface() final { return *this; }
  bool OnBackCloseAttempt() override { return true; }
  ScreenState SaveState() override { return {}; }
  void LoadState(const ScreenState& /*state*/) override {}
  void UpdateCanvases(int32_t baseSortingIndex) override;
  std::optional<UpdateCanvasesArgs> GetCanvasesArgs() const final { return latestUpdateCanvasesArgs; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  // Empty while there is none.
  Ref<Player> LocalPlayer() const;

  Inject<ISceneContextSignalBus> signalBus;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IEnergyManagerProvider> energyManagerProvider;
  Inject<IScreensStackManager> stackManager;

 private:
  void SetParent(Weak<IPresentableScreen> value) final { parentScreen = std::move(value); }
  void SetIsDisplayedInStack(bool value) final { isDisplayedInStack = value; }
  void SetIsFocused(bool value) final { isFocused = value; }
  IPresentableScreen& TopLevelScreen();
  void LeaveTheStack();

  std::optional<UpdateCanvasesArgs> latestUpdateCanvasesArgs;
  Weak<IPresentableScreen> parentScreen;
  bool isDisplayedInStack = false;
  bool isFocused = false;
};

}  // namespace velmora
