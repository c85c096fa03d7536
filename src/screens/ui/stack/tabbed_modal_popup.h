#pragma once

#include "engine/controls/toggle.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

// Each of `allToggles` presents the panel at its index in `contentPanels` as a sub-screen. The state is that index.
class TabbedModalPopup : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "TabbedModalPopup"; }
  void Bind(Binder& b) override;
  ScreenState SaveState() override { return ActiveTabIndex(); }
  void LoadState(const ScreenState& state) override { SelectTabIndex(std::any_cast<int32_t>(state)); }
  void OnScreenStart() override { SelectTabIndex(std::max(0, ActiveTabIndex())); }

  // Shows the panel of the toggle that is on, and gives its index.
  virtual int32_t TabToggleChanged();
  // While the popup is hidden, this chooses the tab on which it will open.
  virtual void SelectTabIndex(int32_t index);
  // -1 when no toggle is on.
  int32_t ActiveTabIndex() const;

 protected:
  void OnInjected() override;

  std::vector<Weak<Toggle>> allToggles;
  std::vector<Weak<ModalPopup>> contentPanels;
};

}  // namespace velmora
