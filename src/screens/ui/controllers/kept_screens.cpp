/*
 * Decides which screens' scenes stay loaded, from a list of controllers stamped by a counter that
 * only grows: the higher stamp was used later. Closing a screen only stamps it; opening one also
 * lets go of what is beyond the limit. The limit counts scene names, since several controllers can
 * share a scene.
 */
#include "screens/ui/controllers/kept_screens.h"

#include <algorithm>
#include <ranges>
#include <set>
#include <string>

#include "screens/ui/controllers/abstract_ui_controller.h"

namespace velmora {

void KeptScreens::Used(UIControllerBase& controller) {
  const auto found =
      std::ranges::find_if(entries, [&](const Entry& entry) { return entry.controller.Get() == &controller; });
  if (found != entries.end()) {
    found->lastUsed = ++clock;
  } else {
    entries.push_back({Weak(&controller), ++clock});
  }
}

void KeptScreens::Opening(UIControllerBase& controller) {
  Used(controller);
  LetGoBeyondKept(controller);
}

// Must run before the entries are walked: isInUse and the scene lookups use the weak controllers
// without a check.
void KeptScreens::Prune() {
  std::erase_if(entries, [](const Entry& entry) { return !entry.controller || !entry.controller->HasLoadedScreen(); });
  std::ranges::sort(entries, std::ranges::greater{}, &Entry::lastUsed);
}

std::vector<Weak<UIControllerBase>> KeptScreens::Loaded() {
  Prune();
  std::vector<Weak<UIControllerBase>> loaded;
  for (const Entry& entry : entries) loaded.push_back(entry.controller);
  return loaded;
}

void KeptScreens::LetGoBeyondKept(const UIControllerBase& opening) {
  Prune();
  const auto isInUse = [&](const Entry& entry) {
    return entry.controller.Get() == &opening || entry.controller->KeepsSceneWhenClosed() ||
           entry.controller->IsInUse();
  };
  // What is in use now is newer than anything closed, in the order it was used.
  for (Entry& entry : std::views::reverse(entries)) {
    // Goes from oldest to newest to keep their order: with the clock at 9, entries in use stamped
    // 3 and 7 become 10 and 11.
    if (isInUse(entry)) entry.lastUsed = ++clock;
  }
  std::ranges::sort(entries, std::ranges::greater{}, &Entry::lastUsed);

  std::set<std::string> inUse;
  for (const Entry& entry : entries) {
    if (isInUse(entry)) inUse.insert(entry.controller->LoadedSceneName());
  }
  std::set<std::string> kept;
  std::set<std::string> letGo;
  for (const Entry& entry : entries) {
    const std::string scene = entry.controller->LoadedSceneName();
    if (inUse.contains(scene) || kept.contains(scene)) continue;
    // Entries come newest first, so with a limit of 1 and closed scenes stamped 8 and 5, the first
    // is kept and the second let go.
    if (kept.size() < KEPT_CLOSED) {
      kept.insert(scene);
    } else {
      letGo.insert(scene);
    }
  }
  if (letGo.empty()) return;
  // Every controller of a scene let go forgets its screen at once, so that none shows it while it unloads.
  const std::vector<Entry> all = entries;
  bool unloading = false;
  for (const std::string& scene : letGo) {
    unloading = false;
    for (const Entry& entry : all) {
      // Checked again for each entry, as letting one controller go could end another.
      if (!entry.controller || entry.controller->LoadedSceneName() != scene) continue;
      // Only the first controller found for a scene unloads it; the rest just forget their
      // screens.
      entry.controller->LetGo(!unloading);
      unloading = true;
    }
  }
  // Those let go no longer have a screen, so this drops them from the list.
  Prune();
}

}  // namespace velmora
