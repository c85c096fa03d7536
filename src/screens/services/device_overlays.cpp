#include "screens/services/device_overlays.h"

#include "platform/notifications/notification_center.h"
#include "screens/services/device_views.h"
#include "screens/ui/dialogs/rate_dialog_helper.h"

namespace velmora {

void DeviceOverlays::Initialize() {
  // The rate prompt's question is put as one of the game's alerts, which listens to it from now on.
  (void)rateDialog.TryGet();
  notifications->onDisplayed.Add(this, &DeviceOverlays::ShowNotification);
}

Task<bool> DeviceOverlays::Play(double seconds) {
  const Weak<SceneObject> panel = scenes->Persistent().Instantiate("services/advert_panel");
  const bool wasWatched = co_await panel->Get<AdvertPanel>()->Play(seconds);
  panel->Destroy();
  co_return wasWatched;
}

void DeviceOverlays::ShowNotification(const LocalNotification& notification) {
  if (banner) banner->Destroy();
  banner = scenes->Persistent().Instantiate("services/notification_banner");
  banner->Get<NotificationBanner>()->Show(notification);
}

}  // namespace velmora
