/*
 * Keeps a row of toggles and a list of panels in step by index. A toggle change or a
 * SelectTabIndex call ends in TabToggleChanged, which closes the other panels and presents the
 * active one.
 */
#include "screens/ui/stack/tabbed_modal_popup.h"

namespace velmora {

void TabbedModalPopup::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("allToggles", allToggles);
  b("contentPanels", contentPanels);
  b("SelectTabIndex", &TabbedModalPopup::SelectTabIndex);
}

void TabbedModalPopup::OnInjected() {
  for (const auto& toggle : allToggles) toggle->onValueChanged.Add(this, [this] { TabToggleChanged(); });
}

int32_t TabbedModalPopup::ActiveTabIndex() const {
  const auto found = std::ranges::find_if(allToggles, [](const auto& toggle) { return toggle->IsOn(); });
  return found == allToggles.end() ? -1 : static_cast<int32_t>(found - allToggles.begin());
}

int32_t TabbedModalPopup::TabToggleChanged() {
  const int32_t active = ActiveTabIndex();
  if (!IsDisplayedInStack()) return active;
  // The shorter list sets the limit: with three toggles and two panels, choosing toggle 2 closes
  // both panels and presents none.
  const auto tabCount = static_cast<int32_t>(std::min(allToggles.size(), contentPanels.size()));
  for (int32_t i = 0; i < tabCount; ++i) {
    if (i != active) stackManager->CloseSubScreen(*this, *contentPanels[i]);
  }
  if (active >= 0 && active < tabCount) stackManager->PresentSubScreenOnce(*this, *contentPanels[active]);
  return active;
}

void TabbedModalPopup::SelectTabIndex(int32_t index) {
  if (index < 0 || index >= std::ssize(allToggles)) return;
  const auto& chosen = allToggles[index];
  for (const auto& toggle : allToggles) {
    if (toggle != chosen) toggle->SetOn(false);
  }
  chosen->SetOn(true);
  // Called directly so the panels are brought in step even if no toggle changed its value.
  TabToggleChanged();
}

}  // namespace velmora
