/*
 * Keeps an event's subscriptions and calls them in order. Each is shared between the list and any
 * dispatch under way, so its `removed` flag reaches a dispatch that works from a copy of the list.
 */
#include "core/ownership/event.h"

#include <algorithm>

namespace velmora {

struct EventBase::Subscription {
  Lifetime owner;
  MethodKey method;
  Handler handler;
  bool removed = false;

  // An empty `Lifetime` marks a handler with no owner, which lasts as long as the event.
  bool IsLive() const { return !removed && (owner.IsAlive() || owner == Lifetime()); }
};

void EventBase::Clear() {
  // Must come before `clear`, since a running dispatch still holds these subscriptions and would
  // call them.
  for (const auto& subscription : subscriptions) subscription->removed = true;
  subscriptions.clear();
}

bool EventBase::HasHandlers() const { return std::ranges::any_of(subscriptions, &Subscription::IsLive); }

void EventBase::Subscribe(Lifetime owner, MethodKey method, Handler handler) {
  // Subscriptions whose owner has ended are dropped here; until then they stay in the list and are
  // skipped.
  std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->IsLive(); });
  const auto isSame = [&](const auto& other) { return other->owner == owner && other->method == method; };
  // Lambdas share the empty key and cannot be told apart, so they are added each time.
  if (method != MethodKey{} && std::ranges::any_of(subscriptions, isSame)) return;
  subscriptions.push_back(std::make_shared<Subscription>(std::move(owner), method, std::move(handler)));
}

bool EventBase::Unsubscribe(const Lifetime& owner, const MethodKey* method) {
  const size_t count = std::erase_if(subscriptions, [&](const auto& subscription) {
    subscription->removed = subscription->owner == owner && (!method || subscription->method == *method);
    return subscription->removed;
  });
  return count > 0;
}

void EventBase::Dispatch(void* arguments) const {
  // A handler may change the list or destroy this event, so nothing of `this` is touched after the copy.
  const auto snapshot = subscriptions;
  for (const auto& subscription : snapshot) {
    // Tested just before each call, because an earlier handler may have removed this one or ended
    // its owner.
    if (!subscription->IsLive() || !subscription->owner.IsHeard()) continue;
    if (subscription->owner == Lifetime()) {
      subscription->handler(arguments);
    } else {
      const Lifetime::Within within(subscription->owner);
      subscription->handler(arguments);
    }
  }
}

}  // namespace velmora
