/*
 * Applies the stack's operations to an entry and the tree of sub-screen entries below it. The
 * walks go through `ForEachEntry`, which visits an entry either before or after its sub-screens,
 * and `ForEachScreen` adds a check that skips destroyed screens. Focus, the displayed flag and the
 * draw order are pushed into the screens from here, while saved state waits in the entry until it
 * is loaded back.
 */
#include "screens/ui/stack/screen_stack_entry.h"

#include "core/log/vortisan_logger.h"
#include "engine/scene/scene_object.h"

namespace velmora {

// The name is copied now so that the entry can still be named in logs once its screen is gone.
ScreenStackEntry::ScreenStackEntry(IPresentableScreen& screen, int32_t baseSortingIndex)
    : screen(&screen), baseSortingIndex(baseSortingIndex), cachedScreenName(screen.Name()) {}

// A base of 10 with sub-screens at 20 and 30 gives 30; without sub-screens the result is the
// entry's own base.
int32_t ScreenStackEntry::MaxSortingIndex() const {
  int32_t greatest = baseSortingIndex;
  for (const auto& sub : subScreens) greatest = std::max(greatest, sub->MaxSortingIndex());
  return greatest;
}

// One delta for the whole tree keeps the distances inside it: bases 10 and 20 raised by 15 become
// 25 and 35.
void ScreenStackEntry::RaiseSortingIndex(int32_t delta) {
  ForEachEntry(Order::OwnFirst, [delta](ScreenStackEntry& entry) { entry.baseSortingIndex += delta; });
  UpdateCanvases();
}

void ScreenStackEntry::LoseFocus() {
  ForEachScreen(Order::SubScreensFirst, [](IPresentableScreen& each) {
    // Screens without the focus are passed over, so a repeated call brings no second
    // `OnLostFocus`.
    if (!each.IsFocused()) return;
    each.ManagedInterface().SetIsFocused(false);
    each.OnLostFocus();
  });
}

void ScreenStackEntry::GainFocus() {
  ForEachScreen(Order::OwnFirst, [](IPresentableScreen& each) {
    // A hook earlier in this walk may have closed a screen that is still in the copied list; the
    // displayed flag keeps it from gaining the focus.
    if (each.IsFocused() || !each.IsDisplayedInStack()) return;
    each.ManagedInterface().SetIsFocused(true);
    each.OnGainedFocus();
  });
}

void ScreenStackEntry::NotifyClosing() { ForEachScreen(Order::SubScreensFirst, &IPresentableScreen::OnScreenClosing); }

void ScreenStackEntry::SaveState() {
  ForEachEntry(Order::OwnFirst, [](ScreenStackEntry& entry) {
    if (entry.screen) entry.state = entry.screen->SaveState();
  });
}

void ScreenStackEntry::LoadAndClearState() {
  ForEachEntry(Order::OwnFirst, [](ScreenStackEntry& entry) {
    // Taken out of the entry before loading, so that a state is used once even if `LoadState`
    // leads back here.
    const ScreenState saved = std::exchange(entry.state, {});
    if (saved.has_value() && entry.screen) entry.screen->LoadState(saved);
  });
}

void ScreenStackEntry::UpdateCanvases() {
  ForEachEntry(Order::OwnFirst, [](ScreenStackEntry& entry) {
    if (entry.screen) entry.screen->UpdateCanvases(entry.baseSortingIndex);
  });
}

// The order of the passes matters. The displayed flags fall first, because
// `PresentableScreen::OnDisabled` warns about a screen that is hidden while still marked. Then the
// objects are deactivated, and the stop hooks run only after that, when the whole tree is hidden.
void ScreenStackEntry::HideAndStop() {
  ForEachScreen(Order::OwnFirst,
                [](IPresentableScreen& each) { each.ManagedInterface().SetIsDisplayedInStack(false); });
  ForEachEntry(Order::SubScreensFirst, &ScreenStackEntry::Hide);
  ForEachScreen(Order::SubScreensFirst, &IPresentableScreen::OnScreenStop);
}

void ScreenStackEntry::Hide() {
  if (screen) return screen->ScreenObject().SetActive(false);
  VortisanLogger::LogReportedErrorOnce(
      "RecursiveHideScreen: Attempted to hide an invalid screen from the stack. Screen name when entry created: " +
          cachedScreenName,
      cachedScreenName);
}

// The list is copied because a screen may present or close sub-screens in any of its hooks.
void ScreenStackEntry::ForEachEntry(Order order, const std::function<void(ScreenStackEntry&)>& visit) {
  if (order == Order::OwnFirst) visit(*this);
  for (const auto& sub : std::vector(subScreens)) sub->ForEachEntry(order, visit);
  if (order == Order::SubScreensFirst) visit(*this);
}

void ScreenStackEntry::ForEachScreen(Order order, const std::function<void(IPresentableScreen&)>& visit) {
  ForEachEntry(order, [&visit](ScreenStackEntry& entry) {
    if (entry.screen) visit(*entry.screen);
  });
}

}  // namespace velmora
