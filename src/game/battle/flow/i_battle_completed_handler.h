#pragma once

#include <cstdint>

#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"

namespace velmora {

class BattleInfo;
enum class BattleInfoResult : int32_t;

// Something that must happen when a battle ends. An implementation also derives from Tracked.
class IBattleEvent {
 public:
  virtual ~IBattleEvent() = default;

  // The larger runs first.
  virtual int32_t Priority() const = 0;
  virtual void HandleBattleEvent(BattleInfoResult result, const Ref<BattleInfo>& battleInfo) = 0;
};

class IBattleCompletedHandler {
 public:
  virtual ~IBattleCompletedHandler() = default;

  // The subscription also ends with the subscriber.
  virtual void SubscribeBattleEvent(IBattleEvent& battleEvent) = 0;
  // The same, for as long as `lifetime` lasts.
  virtual void SubscribeBattleEventFor(const Lifetime& lifetime, IBattleEvent& battleEvent) = 0;
  virtual void UnsubscribeBattleEvent(IBattleEvent& battleEvent) = 0;
  // Subscribing or unsubscribing meanwhile counts from the next call.
  virtual void Execute(BattleInfoResult result, const Ref<BattleInfo>& currBattleInfo) = 0;
};

}  // namespace velmora
