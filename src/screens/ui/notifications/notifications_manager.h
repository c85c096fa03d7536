#pragma once

#include <initializer_list>
#include <string>
#include <typeindex>

#include "core/ownership/event.h"
#include "screens/ui/notifications/single_notification.h"

namespace velmora {

// The one queue of pending notices for the player, kept with the most urgent first. Services put notices in from
// anywhere; a screen takes them out when it can show them. It shows nothing itself. It lasts as long as the running
// game, and a restart of the game in the same process empties it.
//
// Type tests compare the exact kind: a `CharacterAlertNotification` is not counted as a `PartyBubbleNotification`.
namespace NotificationsManager {

// Raised for a notice added with `notifyImmediate`.
Event<const Ref<SingleNotification>&>& OnNewNotificationAdded();

void AddNotification(Ref<SingleNotification> notification, bool notifyImmediate);
// A line over the party; with `onlyIfFirst`, only into an empty queue.
void AddBubbleNotificationToQueue(int32_t characterId, std::string notificationText, bool onlyIfFirst);
// Takes out the first notice, or gives none.
Ref<SingleNotification> GetNotification();
bool HasNotificationInQueue();
bool HasNotificationInQueue(std::type_index notificationType);
void RemoveAllNotifications(std::type_index notificationType);
// Puts it first whatever its priority, until the next addition sorts it back among its equals.
void SetNotificationToStartOfQueue(const Ref<SingleNotification>& notification);
void ClearAllNotifications();
size_t Count();

Ref<SingleNotification> TakeFirstOfType(std::type_index notificationType);
// Takes out the most urgent notice of any of these exact kinds, or gives none.
Ref<SingleNotification> TakeFirstOfTypes(std::initializer_list<std::type_index> notificationTypes);

// Takes out the first notice of exactly this kind, or gives none and leaves the queue alone.
template <class T>
Ref<T> GetSpecificNotification() {
  return Ref<T>(std::static_pointer_cast<T>(TakeFirstOfType(typeid(T)).Shared()));
}

template <class T>
bool HasNotificationInQueue() {
  return HasNotificationInQueue(typeid(T));
}

}  // namespace NotificationsManager

}  // namespace velmora
