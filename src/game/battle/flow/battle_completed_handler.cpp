#include "game/battle/flow/battle_completed_handler.h"

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"

namespace velmora {

void BattleCompletedHandler::SubscribeBattleEvent(IBattleEvent& battleEvent) {
  std::erase(subscribers, nullptr);
  subscribers.emplace_back(&battleEvent);
  SortByDescending(subscribers, [](const Weak<IBattleEvent>& subscriber) { return subscriber->Priority(); });
}

void BattleCompletedHandler::UnsubscribeBattleEvent(IBattleEvent& battleEvent) {
  RemoveFirst(subscribers, &battleEvent);
}

void BattleCompletedHandler::Execute(BattleInfoResult result, const Ref<BattleInfo>& currBattleInfo) {
  for (const Weak<IBattleEvent>& subscriber : std::vector(subscribers)) {
    if (subscriber) subscriber->HandleBattleEvent(result, currBattleInfo);
  }
}

}  // namespace velmora
