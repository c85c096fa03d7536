/*
 * Keeps the notification permission and the switch of each kind in the preferences, and turns
 * reminders into scheduled local notifications. Asking for permission registers the channel and
 * records `Allowed`, and the other methods read that status back from the preferences each time. A
 * reminder passes the delay check, then the permission and switch checks, and is scheduled under
 * an id hashed from its settings key and identifier. Clearing one hashes the same pair again, so
 * nothing here has to remember the ids.
 */
#include "game/services/notifications/device_notifications_helper.h"

#include "core/collections/list_functions.h"
#include "core/signals/signal_bus.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/backend/i_firebase_manager.h"
#include "game/progress/progress_signals.h"
#include "platform/notifications/notification_center.h"
#include "platform/preferences.h"

namespace velmora {

namespace {

constexpr char STATUS_KEY[] = "NotificationsStatus";
constexpr char PERIODICALLY_KEY[] = "NotificationsPeriodically";
constexpr int64_t MIN_SECONDS_FROM_NOW = 60;
constexpr char SMALL_ICON[] = "icon_small";
constexpr char LARGE_ICON[] = "icon_large";

NotificationsStatus Status() { return static_cast<NotificationsStatus>(Preferences::GetInt(STATUS_KEY)); }

// FNV-1a: the id must be the same in every run, which std::hash does not promise.
int32_t NotificationId(const std::string& settingsKey, const std::string& identifier) {
  uint32_t hash = 2166136261;
  // The cast to an unsigned byte keeps letters outside ASCII from being sign-extended, and the
  // unsigned product wraps at 32 bits, which the hash relies on.
  for (const char letter : settingsKey + identifier) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619;
  return static_cast<int32_t>(hash);
}

}  // namespace

void DeviceNotificationsHelper::Initialize() {
  // Both values are read once, here: turning periodic requests on later in the run adds no
  // subscription until the next `Initialize`.
  if (!DidAskUserForNotification() && ShouldRequestNotificationsPeriodically()) {
    signalBus->Subscribe<StageCompletedSignal>(this, &DeviceNotificationsHelper::OnStageCompleted);
  }
}

void DeviceNotificationsHelper::OnStageCompleted() {
  // Unsubscribes before asking, so one subscription leads to one request, however many stages
  // follow.
  signalBus->UnsubscribeAll<StageCompletedSignal>(this);
  AskUserPermissions();
}

bool DeviceNotificationsHelper::DidAskUserForNotification() const { return Status() != NotificationsStatus::DidntAsk; }

bool DeviceNotificationsHelper::AreNotificationsAllowed() const { return Status() == NotificationsStatus::Allowed; }

bool DeviceNotificationsHelper::ShouldRequestNotificationsPeriodically() const {
  return Preferences::GetInt(PERIODICALLY_KEY) == 1;
}

void DeviceNotificationsHelper::SetShouldRequestNotificationsPeriodically(bool shouldRequest) {
  Preferences::SetInt(PERIODICALLY_KEY, shouldRequest ? 1 : 0);
}

bool DeviceNotificationsHelper::AllowLocalNotification(const std::string& key) const {
  // The default of 1 leaves a kind switched on until the player turns it off, but the permission
  // has to hold as well.
  return AreNotificationsAllowed() && Preferences::GetInt(key, 1) == 1;
}

void DeviceNotificationsHelper::AskUserPermissions(std::function<void()> afterApproval, bool forced) {
  // With `forced` the channel and the remote registration are done again whatever the stored
  // status, so even `Denied` becomes `Allowed`. Unforced, a stored `Denied` stays and the callback
  // is not run.
  if (forced || !DidAskUserForNotification()) {
    CreateChannel();
    firebaseManager->RegisterForRemoteNotifications();
  }
  // Also runs the callback when permission was granted earlier and nothing was asked this time. An
  // empty callback is skipped.
  if (afterApproval && AreNotificationsAllowed()) afterApproval();
}

void DeviceNotificationsHelper::CreateChannel() {
  center->RegisterChannel({.id = ANDROID_CHANNEL_ID, .name = "Main Channel", .description = "All notifications"});
  // The status is written along with the channel, so every path that creates the channel also
  // records the permission.
  Preferences::SetInt(STATUS_KEY, static_cast<int32_t>(NotificationsStatus::Allowed));
}

std::string DeviceNotificationsHelper::GetNotificationChannelId() {
  const std::vector<NotificationChannel> channels = center->Channels();
  // With no channel at all, ours is created on the spot. Otherwise ours is preferred, and the
  // first one listed serves when ours is not among them.
  if (channels.empty()) {
    CreateChannel();
    return ANDROID_CHANNEL_ID;
  }
  const bool hasOwn =
      Exists(channels, [](const NotificationChannel& channel) { return channel.id == ANDROID_CHANNEL_ID; });
  return hasOwn ? ANDROID_CHANNEL_ID : channels.front().id;
}

std::optional<DeviceNotification> DeviceNotificationsHelper::GetLastUsedNotification() {
  const std::optional<LocalNotification> opened = center->LastOpened();
  if (!opened) return std::nullopt;
  // The data is the settings key that `RegisterNotification` stored, and it comes back as `url`.
  return DeviceNotification{std::to_string(opened->id), opened->data};
}

void DeviceNotificationsHelper::ClearNotifications() {
  if (DidAskUserForNotification()) center->CancelAll();
}

void DeviceNotificationsHelper::ClearDisplayedNotifications() {
  if (DidAskUserForNotification()) center->CancelAllDisplayed();
}

void DeviceNotificationsHelper::RegisterNotification(const std::string& notificationText, int64_t secondsFromNow,
                                                     const std::string& notificationSettingsKey,
                                                     const std::string& notificationIdentifier,
                                                     const std::string& title, bool bypassSettings) {
  // A delay of 59 seconds is dropped and one of 60 goes through; zero and negative delays are
  // dropped too.
  if (secondsFromNow < MIN_SECONDS_FROM_NOW) return;
  // `bypassSettings` skips the permission check along with the switch of the kind, but not the
  // minimum delay above.
  if (!bypassSettings && !AllowLocalNotification(notificationSettingsKey)) return;
  center->Schedule({.id = NotificationId(notificationSettingsKey, notificationIdentifier),
                    .channelId = GetNotificationChannelId(),
                    .title = title,
                    .text = notificationText,
                    .smallIcon = SMALL_ICON,
                    .largeIcon = LARGE_ICON,
                    .data = notificationSettingsKey,
                    .fireTime = ToTimestamp(timeProvider->Now().AddSeconds(static_cast<double>(secondsFromNow)))});
}

void DeviceNotificationsHelper::ClearNotification(const std::string& notificationKey, const std::string& identifier) {
  // Finds the notification only when given the same pair that it was registered with, an empty
  // identifier included.
  center->Cancel(NotificationId(notificationKey, identifier));
}

}  // namespace velmora
