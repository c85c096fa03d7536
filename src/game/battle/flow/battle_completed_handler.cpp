/*
 * Keeps the events to be told of a battle's end and calls them from the highest priority down.
 */
#include "game/battle/flow/battle_completed_handler.h"

#include <algorithm>

#include "core/collections/sort.h"

namespace velmora {

// The empty lifetime ties the subscription to no owner.
void BattleCompletedHandler::SubscribeBattleEvent(IBattleEvent& battleEvent) { Subscribe({&battleEvent, {}}); }

void BattleCompletedHandler::SubscribeBattleEventFor(const Lifetime& lifetime, IBattleEvent& battleEvent) {
  Subscribe({&battleEvent, lifetime});
}

void BattleCompletedHandler::Subscribe(Subscriber subscriber) {
  // Lapsed subscribers go first, as the sort below reads the priority of every event left.
  std::erase_if(subscribers, [](const Subscriber& each) { return !each.IsSubscribed(); });
  subscribers.push_back(std::move(subscriber));
  SortByDescending(subscribers, [](const Subscriber& each) { return each.event->Priority(); });
}

void BattleCompletedHandler::UnsubscribeBattleEvent(IBattleEvent& battleEvent) {
  const auto found =
      std::ranges::find_if(subscribers, [&](const Subscriber& each) { return each.event.Get() == &battleEvent; });
  // Removes a single entry, so an event subscribed twice stays on once. An unknown event is
  // ignored.
  if (found != subscribers.end()) subscribers.erase(found);
}

void BattleCompletedHandler::Execute(BattleInfoResult result, const Ref<BattleInfo>& currBattleInfo) {
  // Those subscribed as the battle ends are called, even if one of them ends another's subscription meanwhile.
  std::vector<Weak<IBattleEvent>> called;
  for (const Subscriber& subscriber : subscribers)
    if (subscriber.IsSubscribed()) called.push_back(subscriber.event);
  // Works on a copy, so handlers may change the subscribers freely. The weak references let an
  // event destroyed meanwhile be passed over.
  for (const Weak<IBattleEvent>& subscriber : called) {
    if (subscriber) subscriber->HandleBattleEvent(result, currBattleInfo);
  }
}

}  // namespace velmora
