/*
 * Scrolls a dropdown's list to the chosen option when the list opens. OnCreated subscribes Opened
 * to the dropdown's event, and Opened finds the scroll view inside the open list and hands it the
 * share from PositionOf.
 */
#include "screens/ui/motion/dropdown_scroll_to_selected.h"

#include "core/log/vortisan_logger.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/scroll_view.h"
#include "screens/ui/motion/scroll_rect_extension_methods.h"

namespace velmora {

// Index 1 of 5 options gives 1 - 1/4 = 0.75. It needs at least two options, since one would divide
// by zero; Opened returns before that.
float DropdownScrollToSelected::PositionOf(int32_t selectedIndex, int32_t optionCount) {
  return 1 - static_cast<float>(selectedIndex) / static_cast<float>(optionCount - 1);
}

void DropdownScrollToSelected::OnCreated() {
  dropdown = Get<engine::Dropdown>();
  if (!dropdown) return VortisanLogger::LogError("Can't assign DropdownScrollToSelected to non Dropdowns");
  UntilDestroyed().Add(dropdown->onOpened, &DropdownScrollToSelected::Opened);
}

void DropdownScrollToSelected::Opened() {
  const auto optionCount = static_cast<int32_t>(dropdown->Options().size());
  if (!IsActiveAndEnabled() || !dropdown->IsInteractable() || optionCount <= 1) return;
  const auto list = dropdown->OpenList();
  const Weak<engine::ScrollView> scroll = list ? list->GetInChildren<engine::ScrollView>() : nullptr;
  // The scroll view placed last is remembered, and is not scrolled again.
  if (!scroll || scroll == optionsScrollRect) return;
  optionsScrollRect = scroll;
  ScrollRectExtensionMethods::ScrollToVerticalPosition(*scroll, PositionOf(dropdown->Value(), optionCount));
}

}  // namespace velmora
