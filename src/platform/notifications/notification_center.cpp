/*
 * Keeps the channels and the notifications in one record, which is read from notifications.json at
 * construction. A timer of one second moves what is due from scheduled to displayed, tells the
 * listeners and then saves. Other changes only set a flag, so several between two ticks cost a
 * single write, and the destructor writes what is left.
 */
#include "platform/notifications/notification_center.h"

#include "core/collections/list_functions.h"
#include "platform/folders.h"
#include "platform/json_file.h"

namespace velmora {

void NotificationChannel::Fields(Archive& a) {
  a("id", id);
  a("name", name);
  a("description", description);
}

void LocalNotification::Fields(Archive& a) {
  a("id", id);
  a("channelId", channelId);
  a("title", title);
  a("text", text);
  a("smallIcon", smallIcon);
  a("largeIcon", largeIcon);
  a("data", data);
  a("fireTime", fireTime);
}

void LocalNotificationCenter::Stored::Fields(Archive& a) {
  a("channels", channels);
  a("scheduled", scheduled);
  a("displayed", displayed);
}

LocalNotificationCenter::LocalNotificationCenter() : file(Folders::Data() / "notifications.json") {
  ReadJsonFile(file, stored);
  // What fell due while the game was not running is displayed at once rather than a second later.
  DisplayDue();
  timer.Init(TimeSpan::FromSeconds(1), [this] {
    DisplayDue();
    SaveChanges();
  });
  timer.Start();
}

LocalNotificationCenter::~LocalNotificationCenter() { SaveChanges(); }

void LocalNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
  std::erase_if(stored.channels, [&](const NotificationChannel& other) { return other.id == channel.id; });
  stored.channels.push_back(channel);
  hasChanges = true;
}

void LocalNotificationCenter::Schedule(const LocalNotification& notification) {
  // An id stands for one notification at most, so scheduling it again replaces the earlier one,
  // even one already displayed.
  Cancel(notification.id);
  stored.scheduled.push_back(notification);
  SortBy(stored.scheduled, &LocalNotification::fireTime);
  hasChanges = true;
}

void LocalNotificationCenter::Cancel(int32_t id) {
  const auto hasId = [id](const LocalNotification& notification) { return notification.id == id; };
  // The sum makes both erasures run, where a logical or would skip the second once the first had
  // removed something.
  hasChanges |= std::erase_if(stored.scheduled, hasId) + std::erase_if(stored.displayed, hasId) > 0;
}

void LocalNotificationCenter::CancelAll() {
  stored.scheduled.clear();
  // Sets the flag for the scheduled ones as well.
  CancelAllDisplayed();
}

void LocalNotificationCenter::CancelAllDisplayed() {
  stored.displayed.clear();
  hasChanges = true;
}

void LocalNotificationCenter::Open(int32_t id) {
  const auto* tapped = FindPointer(stored.displayed, [id](const LocalNotification& shown) { return shown.id == id; });
  if (!tapped) return;
  // Taken before Cancel, which erases the element that tapped points to.
  lastOpened = *tapped;
  Cancel(id);
}

void LocalNotificationCenter::DisplayDue() {
  const int64_t now = DateTime::Now().ToUnixMilliseconds();
  const auto due =
      RemoveAndReturn(stored.scheduled, [now](const LocalNotification& next) { return next.fireTime <= now; });
  for (const LocalNotification& notification : ReverseAndReturn(due)) {
    stored.displayed.push_back(notification);
    hasChanges = true;
    onDisplayed(notification);
  }
}

void LocalNotificationCenter::SaveChanges() {
  if (std::exchange(hasChanges, false)) WriteJsonFile(file, stored);
}

}  // namespace velmora
