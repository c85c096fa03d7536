#include "screens/ui/announcements/popup_announcement_view.h"

namespace velmora {

void PopupAnnouncementView::Close() {
  isClosing = true;
  OnPopupClosed();
  // A listener that showed another announcement here keeps the popup open.
  if (!isClosing) return;
  isClosing = false;
  ModalPopup::Close();
}

}  // namespace velmora
