/*
 * Binds the notifications helper in the container under its `IDeviceNotificationsHelper`
 * interface.
 */
#include "game/services/notifications/install_notifications.h"

#include "core/di/container.h"
#include "game/services/notifications/device_notifications_helper.h"

namespace velmora {

void InstallNotifications(Container& container) {
  container.Bind<DeviceNotificationsHelper>().As<IDeviceNotificationsHelper>();
}

}  // namespace velmora
