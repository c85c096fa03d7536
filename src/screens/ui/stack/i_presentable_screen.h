#pragma once

#include <any>
#include <string>

#include "core/ownership/weak.h"
#include "screens/ui/sorting/i_sorting_layer_updater.h"

namespace velmora {

namespace engine {
class SceneObject;
}

class IPresentableScreen;

// Whatever a screen wants to be opened with or to come back to; empty for nothing.
using ScreenState = std::any;

class IScreenLifeCycle {
 public:
  virtual ~IScreenLifeCycle() = default;

  // Before the screen is activated.
  virtual void OnScreenStart() {}
  // After it was hidden.
  virtual void OnScreenStop() {}
  virtual void OnGainedFocus() {}
  virtual void OnLostFocus() {}
  // On every close, also one that leaves a single-instance screen showing further down.
  virtual void OnScreenClosing() {}
};

// For the stack alone.
class IManagedPresentableScreen {
 public:
  virtual ~IManagedPresentableScreen() = default;

  virtual void SetParent(Weak<IPresentableScreen> parent) = 0;
  virtual void SetIsDisplayedInStack(bool isDisplayedInStack) = 0;
  virtual void SetIsFocused(bool isFocused) = 0;
};

// A screen as the stack sees it.
class IPresentableScreen : public IScreenLifeCycle, public ISortingLayerUpdater {
 public:
  virtual std::string Name() const = 0;
  virtual engine::SceneObject& ScreenObject() const = 0;
  // The screen onto which this one was presented as a sub-screen.
  virtual Weak<IPresentableScreen> Parent() const = 0;
  virtual bool IsDisplayedInStack() const = 0;
  virtual bool IsFocused() const = 0;
  // Such a screen can be presented again above itself; its earlier state comes back when that one closes.
  virtual bool IsSingleInstance() const = 0;
  virtual IManagedPresentableScreen& ManagedInterface() = 0;
  // True lets the back button close the screen.
  virtual bool OnBackCloseAttempt() = 0;
  virtual ScreenState SaveState() = 0;
  virtual void LoadState(const ScreenState& state) = 0;
  virtual void UpdateCanvases(int32_t baseSortingIndex) = 0;
};

}  // namespace velmora
