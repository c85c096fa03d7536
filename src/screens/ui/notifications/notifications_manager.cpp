/*
 * Keeps one queue of notifications, reached by all functions here through the same runtime state.
 * Adding sorts it by priority, and taking removes an entry, either the front one or the first of a
 * wanted kind. Listeners hear of a new entry only when the caller asks for that; otherwise it
 * waits until someone looks.
 */
#include "screens/ui/notifications/notifications_manager.h"

#include <algorithm>
#include <vector>

#include "core/collections/sort.h"
#include "core/runtime/runtime.h"

namespace velmora::NotificationsManager {
namespace {

struct Queue {
  std::vector<Ref<SingleNotification>> notifications;
  Event<const Ref<SingleNotification>&> onNewNotificationAdded;
};

Queue& State() { return Runtime::State<Queue>(); }

// The match is on the exact class, so asking for a class does not find entries of types derived
// from it.
bool IsOfType(const Ref<SingleNotification>& notification, std::type_index type) {
  const SingleNotification& kind = *notification;
  return std::type_index(typeid(kind)) == type;
}

}  // namespace

Event<const Ref<SingleNotification>&>& OnNewNotificationAdded() { return State().onNewNotificationAdded; }

void AddNotification(Ref<SingleNotification> notification, bool notifyImmediate) {
  if (!notification) return;
  auto& queue = State().notifications;
  queue.push_back(notification);
  // Lower numbers come first, and the stable sort keeps equal ones in order of arrival: a new 1
  // added to 0, 1, 2 lands third.
  StableSort(queue, [](const Ref<SingleNotification>& a, const Ref<SingleNotification>& b) {
    return a->priority < b->priority;
  });
  // Raised after the sort, so a listener finds the entry already in its place.
  if (notifyImmediate) State().onNewNotificationAdded(notification);
}

void AddBubbleNotificationToQueue(int32_t characterId, std::string notificationText, bool onlyIfFirst) {
  // An entry of whatever kind counts here, not just another bubble.
  if (onlyIfFirst && HasNotificationInQueue()) return;
  AddNotification(MakeRef<PartyBubbleNotification>(characterId, std::move(notificationText)), false);
}

Ref<SingleNotification> GetNotification() {
  auto& queue = State().notifications;
  if (queue.empty()) return {};
  Ref<SingleNotification> first = queue.front();
  queue.erase(queue.begin());
  return first;
}

bool HasNotificationInQueue() { return !State().notifications.empty(); }

bool HasNotificationInQueue(std::type_index notificationType) {
  return std::ranges::any_of(State().notifications,
                             [&](const auto& notification) { return IsOfType(notification, notificationType); });
}

void RemoveAllNotifications(std::type_index notificationType) {
  std::erase_if(State().notifications,
                [&](const auto& notification) { return IsOfType(notification, notificationType); });
}

Ref<SingleNotification> TakeFirstOfType(std::type_index notificationType) {
  return TakeFirstOfTypes({notificationType});
}

Ref<SingleNotification> TakeFirstOfTypes(std::initializer_list<std::type_index> notificationTypes) {
  auto& queue = State().notifications;
  // The order of the queue decides, not that of the types: the earliest entry matching one of them
  // is taken.
  const auto found = std::ranges::find_if(queue, [&](const auto& notification) {
    return std::ranges::any_of(notificationTypes, [&](std::type_index type) { return IsOfType(notification, type); });
  });
  if (found == queue.end()) return {};
  Ref<SingleNotification> taken = *found;
  queue.erase(found);
  return taken;
}

void SetNotificationToStartOfQueue(const Ref<SingleNotification>& notification) {
  if (!notification) return;
  auto& queue = State().notifications;
  // An entry already queued leaves its old place first, so it does not stand there twice. Its
  // priority stays as it was, and the next add sorts by that again.
  if (const auto at = std::ranges::find(queue, notification); at != queue.end()) queue.erase(at);
  queue.insert(queue.begin(), notification);
}

void ClearAllNotifications() { State().notifications.clear(); }

size_t Count() { return State().notifications.size(); }

}  // namespace velmora::NotificationsManager
