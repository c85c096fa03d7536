/*
 * Switches off the tagged backdrops and later switches those same ones on again.
 */
#include "screens/services/popup_backdrops.h"

namespace velmora {

void PopupBackdrops::Hide() {
  // Ends only if the search passes over objects already switched off.
  while (const Weak<SceneObject> backdrop = scenes->FindWithTag(POPUP_BLOCKS)) {
    backdrop->SetActive(false);
    disabledPopups.push_back(backdrop);
  }
}

void PopupBackdrops::Restore() {
  for (const auto& backdrop : std::exchange(disabledPopups, {})) {
    if (backdrop) backdrop->SetActive(true);
  }
}

}  // namespace velmora
