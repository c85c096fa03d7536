/*
 * Keeps the open screens in a vector whose last entry is the top, each with its own list of
 * sub-screens, and moves focus, draw order and saved state among them. Presenting takes the focus
 * from the old top, appends an entry and focuses the new top; closing the top removes its entry
 * and uncovers the one below. Top-level screens and sub-screens draw their sorting indexes from
 * one shared counter. Screen hooks can call back into the stack at nearly every step, so the top
 * is looked up afresh after they run.
 */
#include "screens/ui/stack/screens_stack_manager.h"

#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "engine/engine.h"
#include "engine/render/foresight.h"
#include "engine/scene/scene_object.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_save_game_service.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

namespace {

using Entries = std::vector<Ref<ScreenStackEntry>>;

// Searches from the top down, so a single-instance screen with several entries is found at its
// latest one. Null when there is none.
Ref<ScreenStackEntry> FindEntry(const Entries& entries, const IPresentableScreen* screen) {
  const auto found =
      std::find_if(entries.rbegin(), entries.rend(), [screen](const auto& entry) { return entry->Screen() == screen; });
  return found == entries.rend() ? nullptr : *found;
}

// A popup scales in over its first frames: the large pictures that it shows once it stands at its size, its ribbon
// among them, are made on other cores meanwhile (engine/render/foresight.h), where the frame at which it came to rest
// stood still while they were made. What its data changes as it opens is made then, as before.
void ForeseeAtRest(engine::SceneObject& screen) {
  if (screen.IsActive()) return;
  engine::Foresight& foresight = screen.GetEngine().GetForesight();
  if (foresight.IsDrawn()) foresight.Foresee(screen);
}

// A second entry for such a screen would stay behind, dead, after the first close.
bool KeepsItsPlace(const Entries& entries, IPresentableScreen& screen, const ScreenState& state) {
  if (screen.IsSingleInstance() || !FindEntry(entries, &screen)) return false;
  if (state.has_value()) screen.LoadState(state);
  screen.ScreenObject().SetActive(true);
  return true;
}

void Close(Entries& entries, const Ref<ScreenStackEntry>& entry, bool isOnTop) {
  if (isOnTop) entry->LoseFocus();
  // `LoseFocus` runs hooks that may have closed this same entry already; finding nothing to erase
  // then ends the work, so the closing hooks do not run twice.
  if (std::erase(entries, entry) == 0) return;
  entry->NotifyClosing();
  const auto screen = entry->Screen();
  // The erased entry is out of the list by now, so a match is another presentation of the same
  // object. The object then stays active and marked as displayed, without `OnScreenStop`, and only
  // its canvases return to the earlier index: presented at 10 and again at 30, it goes back to 10.
  if (const auto earlier = screen && screen->IsSingleInstance() ? FindEntry(entries, screen.Get()) : nullptr) {
    earlier->UpdateCanvases();
  } else {
    entry->HideAndStop();
  }
}

}  // namespace

void ScreensStackManager::PresentScreen(IPresentableScreen& screen, const ScreenState& state) {
  if (KeepsItsPlace(screensStack, screen, state)) return;
  if (const auto covered = TopEntry()) covered->LoseFocus();
  Present(screensStack, screen, state);
  // The top is asked for again because a hook may have closed this screen or presented another
  // above it. Screens that already have the focus are passed over.
  if (const auto top = TopEntry()) top->GainFocus();
  NotifyChanged();
}

void ScreensStackManager::PresentSubScreen(IPresentableScreen& parent, IPresentableScreen& screen,
                                           const ScreenState& state) {
  const auto parentEntry = FindParent(parent, screen, "present");
  if (!parentEntry || KeepsItsPlace(parentEntry->subScreens, screen, state)) return;
  // Set before `Present`, since a hook run there may call `Close`, which climbs the parents to
  // find the top-level screen.
  screen.ManagedInterface().SetParent(&parent);
  const auto entry = Present(parentEntry->subScreens, screen, state);
  // A sub-screen shares its parent's focus. Under a covered parent it goes without, and gains it
  // along with the parent when that is uncovered.
  if (parent.IsFocused()) entry->GainFocus();
  if (parentEntry != TopEntry()) KeepAboveInTheDrawOrder(*parentEntry);
}

// A sub-screen presented to a covered screen (a tab switched while a dialog is open over it) took the next place in
// the draw order: the screens above its parent move up, so that it does not cover them.
void ScreensStackManager::KeepAboveInTheDrawOrder(const ScreenStackEntry& covered) {
  const auto at = std::find_if(screensStack.begin(), screensStack.end(),
                               [&covered](const auto& entry) { return entry.Get() == &covered; });
  // A hook run while presenting may have closed the parent, and then there is nothing to reorder.
  if (at == screensStack.end()) return;
  // With a step of 10, take a parent at 10, a dialog over it at 20 and a new sub-screen at 30.
  // Here `below` is 30 and `lowest` 40, so the dialog rises by 20 to 40, and the next free index
  // becomes 50.
  int32_t below = covered.MaxSortingIndex();
  for (auto above = std::next(at); above != screensStack.end(); ++above) {
    const int32_t lowest = below + SORTING_INDEX_STEP;
    if ((*above)->BaseSortingIndex() < lowest) (*above)->RaiseSortingIndex(lowest - (*above)->BaseSortingIndex());
    // Read after the raise, sub-screens included, so that each further screen clears the one
    // beneath it. Screens that are already high enough stay where they are.
    below = (*above)->MaxSortingIndex();
  }
  nextBaseSortingIndex = std::max(nextBaseSortingIndex, below + SORTING_INDEX_STEP);
}

void ScreensStackManager::PresentSubScreenOnce(IPresentableScreen& parent, IPresentableScreen& screen,
                                               const ScreenState& state) {
  const auto parentEntry = FindParent(parent, screen, "present");
  if (!parentEntry) return;
  if (FindEntry(parentEntry->subScreens, &screen)) {
    screen.ScreenObject().SetActive(true);
  } else {
    PresentSubScreen(parent, screen, state);
  }
}

Ref<ScreenStackEntry> ScreensStackManager::Present(Entries& entries, IPresentableScreen& screen,
                                                   const ScreenState& state) {
  // Has to precede activation: `PresentableScreen::OnCreated` deactivates a screen that is not
  // marked as displayed, and `OnEnabled` logs a warning for one.
  screen.ManagedInterface().SetIsDisplayedInStack(true);
  const auto entry = MakeRef<ScreenStackEntry>(screen, nextBaseSortingIndex);
  // Advanced before any hook runs, so a screen presented from inside a hook gets a higher index
  // than this one.
  nextBaseSortingIndex += SORTING_INDEX_STEP;
  // Looked up before the new entry is added, which would otherwise be the one found. An earlier
  // entry means that the object is already started, so its present state is saved there and
  // `OnScreenStart` is not called again.
  const auto earlier = FindEntry(entries, &screen);
  if (earlier) earlier->SaveState();
  // Added before the hooks, so that a screen closing itself from one of them is found in the
  // stack.
  entries.push_back(entry);
  if (!earlier) screen.OnScreenStart();
  if (state.has_value()) screen.LoadState(state);
  // Either hook may have closed it again.
  if (screen.IsDisplayedInStack()) {
    ForeseeAtRest(screen.ScreenObject());
    screen.ScreenObject().SetActive(true);
  }
  entry->UpdateCanvases();
  return entry;
}

void ScreensStackManager::CloseScreen(IPresentableScreen& screen) {
  if (const auto entry = FindEntry(screensStack, &screen)) return CloseTopLevel(entry);
  VortisanLogger::LogError(Format("Trying to close screen {0} that is not in stack", screen.Name()));
}

void ScreensStackManager::CloseSubScreen(IPresentableScreen& parent, IPresentableScreen& screen) {
  const auto parentEntry = FindParent(parent, screen, "close");
  if (!parentEntry) return;
  const auto entry = FindEntry(parentEntry->subScreens, &screen);
  if (!entry) return screen.ScreenObject().SetActive(false);
  Close(parentEntry->subScreens, entry, parentEntry == TopEntry());
  // Frees the indexes that the closed sub-screen used. Under a covered parent the counter stays,
  // because the screens above still hold higher indexes.
  if (parentEntry == TopEntry()) nextBaseSortingIndex = parentEntry->MaxSortingIndex() + SORTING_INDEX_STEP;
}

void ScreensStackManager::CloseAllScreens() {
  while (!IsEmpty()) CloseTopLevel(TopEntry());
}

// The entry is taken by value, which keeps it alive through its closing hooks after it has left
// the stack.
void ScreensStackManager::CloseTopLevel(Ref<ScreenStackEntry> entry) {
  const bool wasOnTop = entry == TopEntry();
  Close(screensStack, entry, wasOnTop);
  // Closing a covered screen leaves the top's focus and the index counter as they are.
  if (wasOnTop) Uncover();
  NotifyChanged();
}

void ScreensStackManager::Uncover() {
  const auto top = TopEntry();
  // Everything above the new top is free again: if its tree reaches 20 and the step is 10, the
  // next screen gets 30. An empty stack starts over from the first index.
  nextBaseSortingIndex = top ? top->MaxSortingIndex() + SORTING_INDEX_STEP : STARTING_BASE_SORTING_INDEX;
  if (!top) return NotifyEmpty();
  top->LoadAndClearState();
  // Loading the state may have presented or closed a screen, and that call has then already seen
  // to the focus.
  if (top == TopEntry()) top->GainFocus();
}

bool ScreensStackManager::Contains(const IPresentableScreen& screen) const {
  return static_cast<bool>(FindEntry(screensStack, &screen));
}

Ref<ScreenStackEntry> ScreensStackManager::FindParent(const IPresentableScreen& parent,
                                                      const IPresentableScreen& screen, std::string_view verb) const {
  // Only top-level entries are searched, so a sub-screen passed as the parent is logged as an
  // error and gives null.
  auto entry = FindEntry(screensStack, &parent);
  if (!entry) {
    VortisanLogger::LogError(Format("Trying to {2} sub-screen {0} on a parent that is not in the stack {1}",
                                    screen.Name(), parent.Name(), verb));
  }
  return entry;
}

void ScreensStackManager::HandleBackPressed() {
  const auto screen = IsEmpty() ? nullptr : TopEntry()->Screen();
  // The screen is also null when the top entry's screen was destroyed, and back is then handled as
  // on an empty stack.
  if (!screen) return HandleBackPressedEmptyStack();
  // The attempt may itself close or destroy the screen, so the weak pointer and the place in the
  // stack are both tested again before closing.
  if (screen->OnBackCloseAttempt() && screen && Contains(*screen)) CloseScreen(*screen);
}

void ScreensStackManager::HandleBackPressedEmptyStack() {
  // The back handlers are asked before the ways back, and the first to return true ends the
  // search. Saving and the question about leaving are reached only when none of them spends the
  // key.
  for (const auto* list : {&backHandlers, &waysBack}) {
    // A reversed copy puts the last registered first and lets a handler register or unregister
    // while it is being asked. One that dies meanwhile turns null and is skipped.
    const std::vector<Weak<IEmptyStackBackHandler>> handlers(list->rbegin(), list->rend());
    for (const auto& handler : handlers) {
      if (handler && handler->HandleBackOnEmptyStack()) return;
    }
  }
  if (saveGameService) saveGameService->RequestSaveGame(false);
  if (!alertDialogs) return;
  // The quit is recorded as coming from here, where the player was asked, and not from the answer's callback.
  alertDialogs->LoadQuestion(IAlertDialogs::ADVISOR, "Are you sure you want to exit\nVelmora?", "Yes", "Cancel",
                             [self = Weak(this), asked = std::source_location::current()] { self->Quit(asked); });
}

void ScreensStackManager::Quit(std::source_location asked) {
  analyticsManager->ReportGenericEvent("QuitGameRequested");
  quitter->GameQuit(asked);
}

void ScreensStackManager::RegisterForEmptyStack(IEmptyScreenStackListener& listener) {
  // Listeners that died stay in the list as nulls until the next registration clears them out
  // here.
  std::erase(emptyScreenStackListeners, nullptr);
  emptyScreenStackListeners.emplace_back(&listener);
}

void ScreensStackManager::UnregisterFromEmptyStack(IEmptyScreenStackListener& listener) {
  // Removes a single registration, so a listener that was registered twice is still told once.
  const auto found = std::ranges::find(emptyScreenStackListeners, &listener, &Weak<IEmptyScreenStackListener>::Get);
  if (found != emptyScreenStackListeners.end()) emptyScreenStackListeners.erase(found);
}

void ScreensStackManager::RegisterBackHandler(IEmptyStackBackHandler& handler) {
  std::erase(backHandlers, nullptr);
  backHandlers.emplace_back(&handler);
}

void ScreensStackManager::UnregisterBackHandler(IEmptyStackBackHandler& handler) {
  // Takes out every registration of this handler at once, unlike the empty-stack listeners, which
  // go one by one.
  std::erase_if(backHandlers, [&](const Weak<IEmptyStackBackHandler>& held) { return held.Get() == &handler; });
}

void ScreensStackManager::RegisterWayBack(IEmptyStackBackHandler& handler) {
  std::erase(waysBack, nullptr);
  waysBack.emplace_back(&handler);
}

void ScreensStackManager::UnregisterWayBack(IEmptyStackBackHandler& handler) {
  std::erase_if(waysBack, [&](const Weak<IEmptyStackBackHandler>& held) { return held.Get() == &handler; });
}

void ScreensStackManager::NotifyEmpty() {
  for (const auto& listener : std::vector(emptyScreenStackListeners)) {
    if (listener) listener->OnNoScreensDisplayed();
    // A listener may present a screen in answer. The stack is then no longer empty, and the
    // remaining listeners are not told that it is.
    if (!IsEmpty()) return;
  }
}

std::vector<std::string> ScreensStackManager::ScreenNames() const {
  std::vector<std::string> names;
  for (const auto& entry : screensStack) {
    // The cached name stands in for the screen's own, which cannot be asked for once the screen is
    // destroyed.
    names.push_back((entry->IsScreenValid() ? "" : "Invalid-") + entry->CachedScreenName());
  }
  return names;
}

void ScreensStackManager::NotifyChanged() {
  // Counts top-level entries; sub-screens are left out, and presenting or closing one does not
  // come through here.
  onPresentableScreensChanged(static_cast<int32_t>(screensStack.size()));
  std::string breadcrumbs;
  // Runs from the bottom of the stack to the top: "Shop" with "Offer" above it gives "Shop.Offer",
  // or "Shop.Invalid-Offer" once the upper screen is destroyed. An empty stack gives an empty
  // text.
  for (const auto& name : ScreenNames()) breadcrumbs += (breadcrumbs.empty() ? "" : ".") + name;
  ErrorReportWrapper::SetContextScreenStack(breadcrumbs);
}

}  // namespace velmora
