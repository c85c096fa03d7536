/*
 * Declares the stack that presents and closes screens, holds sub-screens under a parent, and
 * handles the back button. Top-level entries live in one vector whose last element is the top,
 * beside a counter for the next base sorting index. Listeners and back handlers are kept in
 * separate lists of weak references, so registering does not make the stack their owner.
 */
#pragma once

#include <source_location>

#include "core/di/inject.h"
#include "screens/ui/stack/i_screens_stack_manager.h"
#include "screens/ui/stack/screen_stack_entry.h"

namespace velmora {

class IAlertDialogs;
class IAnalyticsManager;
class IGameQuitter;
class ISaveGameService;

// The one stack of screens; it outlives every scene.
class ScreensStackManager : public IScreensStackManager, public Tracked {
 public:
  // With a base of 500 and a step of 50, the indices 500 to 549 lie below the next base, 550.
  static constexpr int32_t STARTING_BASE_SORTING_INDEX = 500;
  static constexpr int32_t SORTING_INDEX_STEP = 50;

  void PresentScreen(IPresentableScreen& screen, const ScreenState& state = {}) override;
  void PresentSubScreen(IPresentableScreen& parent, IPresentableScreen& screen, const ScreenState& state = {}) override;
  void PresentSubScreenOnce(IPresentableScreen& parent, IPresentableScreen& screen,
                            const ScreenState& state = {}) override;
  void CloseScreen(IPresentableScreen& screen) override;
  void CloseSubScreen(IPresentableScreen& parent, IPresentableScreen& screen) override;
  void CloseAllScreens() override;
  void HandleBackPressed() override;
  bool IsEmpty() const override { return screensStack.empty(); }
  bool Contains(const IPresentableScreen& screen) const override;
  void RegisterForEmptyStack(IEmptyScreenStackListener& listener) override;
  void UnregisterFromEmptyStack(IEmptyScreenStackListener& listener) override;
  void RegisterBackHandler(IEmptyStackBackHandler& handler) override;
  void UnregisterBackHandler(IEmptyStackBackHandler& handler) override;
  void RegisterWayBack(IEmptyStackBackHandler& handler) override;
  void UnregisterWayBack(IEmptyStackBackHandler& handler) override;

  // The empty check must come first, since back() on an empty vector is undefined; callers get
  // null instead.
  Ref<ScreenStackEntry> TopEntry() const { return IsEmpty() ? nullptr : screensStack.back(); }
  // Of the top-level screens, from the bottom up.
  std::vector<std::string> ScreenNames() const;

  // Carries the number of top-level screens.
  Event<int32_t> onPresentableScreensChanged;

 private:
  using Entries = std::vector<Ref<ScreenStackEntry>>;

  Ref<ScreenStackEntry> FindParent(const IPresentableScreen& parent, const IPresentableScreen& screen,
                                   std::string_view verb) const;
  Ref<ScreenStackEntry> Present(Entries& entries, IPresentableScreen& screen, const ScreenState& state);
  // The entry is taken by value, so this call holds its own Ref and the entry outlives its removal
  // from `screensStack`.
  void CloseTopLevel(Ref<ScreenStackEntry> entry);
  void Uncover();
  void KeepAboveInTheDrawOrder(const ScreenStackEntry& covered);
  void NotifyEmpty();
  void NotifyChanged();
  void HandleBackPressedEmptyStack();
  // There is no default here, unlike IGameQuitter::GameQuit, whose default would name the calling
  // line inside this class.
  void Quit(std::source_location asked);

  Inject<IAlertDialogs> alertDialogs;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<IGameQuitter> quitter;
  Inject<ISaveGameService> saveGameService;
  Entries screensStack;
  int32_t nextBaseSortingIndex = STARTING_BASE_SORTING_INDEX;
  std::vector<Weak<IEmptyScreenStackListener>> emptyScreenStackListeners;
  std::vector<Weak<IEmptyStackBackHandler>> backHandlers;
  std::vector<Weak<IEmptyStackBackHandler>> waysBack;
};

}  // namespace velmora
