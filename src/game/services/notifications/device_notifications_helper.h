/*
 * Declares the device side of local notifications: the stored permission, the request for it, and
 * the scheduling and clearing of reminders. `Initialize` may wait for a completed stage before
 * asking, while `Init` asks directly; both end in `AskUserPermissions`, which does nothing more
 * once a status is stored.
 */
#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"
#include "core/text/enum.h"
#include "game/services/notifications/i_device_notifications_helper.h"

namespace velmora {

class IFirebaseManager;
class INotificationCenter;
class IProjectContextSignalBus;
class ITimeProvider;

// The numbers are stored in the preferences, so changing one would alter the meaning of a status
// already saved.
VELMORA_ENUM(NotificationsStatus, DidntAsk = 0, Allowed = 1, Denied = 2);

// The device shows no dialog of its own here: to ask for permission is to have it.
class DeviceNotificationsHelper : public IDeviceNotificationsHelper, public IInitializable, public Tracked {
 public:
  // Serves both to register the channel and to find it again among those of the device.
  static constexpr char ANDROID_CHANNEL_ID[] = "main_channel";
  static constexpr char LOAD_STATE_DEEP_LINK[] = "state/";

  void Initialize() override;

  void Init() override { AskUserPermissions(); }
  bool DidAskUserForNotification() const override;
  bool AreNotificationsAllowed() const override;
  bool ShouldRequestNotificationsPeriodically() const override;
  void SetShouldRequestNotificationsPeriodically(bool shouldRequest) override;
  bool AllowLocalNotification(const std::string& key) const override;
  void AskUserPermissions(std::function<void()> afterApproval = {}, bool forced = false) override;

  std::optional<DeviceNotification> GetLastUsedNotification() override;
  void ClearNotifications() override;
  void ClearDisplayedNotifications() override;
  void RegisterNotification(const std::string& notificationText, int64_t secondsFromNow,
                            const std::string& notificationSettingsKey, const std::string& notificationIdentifier,
                            const std::string& title, bool bypassSettings) override;
  void ClearNotification(const std::string& notificationKey, const std::string& identifier) override;

 private:
  void OnStageCompleted();
  // Records the permission as `Allowed` besides registering the channel.
  void CreateChannel();
  // Not const, since it creates the channel when the device has none.
  std::string GetNotificationChannelId();

  Inject<INotificationCenter> center;
  Inject<IFirebaseManager> firebaseManager;
  // Carries the completed stages that `Initialize` listens for.
  Inject<IProjectContextSignalBus> signalBus;
  Inject<ITimeProvider> timeProvider;
};

}  // namespace velmora
