#include "screens/services/device_overlays.h"

#include "platform/device/rate_prompt.h"
#include "platform/notifications/notification_center.h"
#include "screens/services/device_views.h"

namespace velmora {

void DeviceOverlays::Initialize() {
  ratePrompt->onShown.Add(this, &DeviceOverlays::ShowRatePrompt);
  notifications->onDisplayed.Add(this, &DeviceOverlays::ShowNotification);
}

Task<bool> DeviceOverlays::Play(double seconds) {
  const Weak<SceneObject> panel = scenes->Persistent().Instantiate("services/advert_panel");
  const bool wasWatched = co_await panel->Get<AdvertPanel>()->Play(seconds);
  panel->Destroy();
  co_return wasWatched;
}

void DeviceOverlays::ShowRatePrompt() { scenes->Persistent().Instantiate("services/rate_prompt"); }

void DeviceOverlays::ShowNotification(const LocalNotification& notification) {
  if (banner) banner->Destroy();
  banner = scenes->Persistent().Instantiate("services/notification_banner");
  banner->Get<NotificationBanner>()->Show(notification);
}

}  // namespace velmora
