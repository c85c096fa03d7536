#pragma once

#include "screens/ui/stack/i_presentable_screen.h"

namespace velmora {

// A listener is also `Tracked`, so that it need not unregister before it dies.
class IEmptyScreenStackListener {
 public:
  virtual ~IEmptyScreenStackListener() = default;
  virtual void OnNoScreensDisplayed() = 0;
};

// Something open outside the stack, such as a menu on a scene's HUD, that back closes before the game asks to leave.
// A handler is also `Tracked`, so that it need not unregister before it dies.
class IEmptyStackBackHandler {
 public:
  virtual ~IEmptyStackBackHandler() = default;
  // True when back was spent here.
  virtual bool HandleBackOnEmptyStack() = 0;
};

// Every screen and popup is shown and hidden here, and nowhere else. A sub-screen's parent is a top-level screen.
class IScreensStackManager {
 public:
  virtual ~IScreensStackManager() = default;

  // A screen that is already there, and is not single-instance, stays where it is and only takes the state.
  virtual void PresentScreen(IPresentableScreen& screen, const ScreenState& state = {}) = 0;
  virtual void PresentSubScreen(IPresentableScreen& parent, IPresentableScreen& screen,
                                const ScreenState& state = {}) = 0;
  // Only activates a sub-screen that the parent already has.
  virtual void PresentSubScreenOnce(IPresentableScreen& parent, IPresentableScreen& screen,
                                    const ScreenState& state = {}) = 0;
  virtual void CloseScreen(IPresentableScreen& screen) = 0;
  // Only deactivates a screen that is not the parent's sub-screen.
  virtual void CloseSubScreen(IPresentableScreen& parent, IPresentableScreen& screen) = 0;
  virtual void CloseAllScreens() = 0;
  virtual void HandleBackPressed() = 0;
  virtual bool IsEmpty() const = 0;
  // Among the top-level screens.
  virtual bool Contains(const IPresentableScreen& screen) const = 0;
  virtual void RegisterForEmptyStack(IEmptyScreenStackListener& listener) = 0;
  virtual void UnregisterFromEmptyStack(IEmptyScreenStackListener& listener) = 0;
  // The last registered is asked first.
  virtual void RegisterBackHandler(IEmptyStackBackHandler& handler) = 0;
  virtual void UnregisterBackHandler(IEmptyStackBackHandler& handler) = 0;
  // Where back leads from a scene when nothing on it spends back, such as the way home to the kingdom, in place of
  // asking to leave the game. The last registered is asked first.
  virtual void RegisterWayBack(IEmptyStackBackHandler& handler) = 0;
  virtual void UnregisterWayBack(IEmptyStackBackHandler& handler) = 0;
};

}  // namespace velmora
