#pragma once

#include "screens/ui/announcements/popup_announcement_view_model.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

// What the season's and the live events' announcements share: closing raises `OnPopupClosed`, and a listener that shows
// another announcement in the popup keeps it open.
class PopupAnnouncementView : public ModalPopup, public IPopupAnnouncementView {
 public:
  std::string AnalyticsName() const override { return "PopupAnnouncementView"; }
  void Close() override;

 protected:
  // Called by `ShowPopup` once the next announcement is in, so that a close under way leaves the popup open.
  void KeepOpen() { isClosing = false; }

 private:
  bool isClosing = false;
};

}  // namespace velmora
