#include "screens/maps_view/encounters/announcement_banner.h"

#include "core/di/container.h"
#include "screens/ui/animated_popups/animated_popup_data.h"
#include "screens/ui/animated_popups/animated_popup_service.h"

namespace velmora {

Task<> AnnouncementPopups::RaiseAnnouncement(std::string message) {
  if (!container) co_return;
  const Ref<AnnouncementsPopupData> data = container->ResolveRef<AnnouncementsPopupData>();
  data->Message = std::move(message);
  co_await animatedPopups->RaisePopup(data);
}

}  // namespace velmora
