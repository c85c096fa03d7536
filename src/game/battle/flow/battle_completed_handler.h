#pragma once

#include <optional>
#include <vector>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/weak.h"
#include "game/battle/flow/i_battle_completed_handler.h"

namespace velmora {

class BattleCompletedHandler : public IBattleCompletedHandler {
 public:
  void SubscribeBattleEvent(IBattleEvent& battleEvent) override;
  void SubscribeBattleEventFor(const Lifetime& lifetime, IBattleEvent& battleEvent) override;
  void UnsubscribeBattleEvent(IBattleEvent& battleEvent) override;
  void Execute(BattleInfoResult result, const Ref<BattleInfo>& currBattleInfo) override;

 private:
  struct Subscriber {
    Weak<IBattleEvent> event;
    // None for one that lasts as long as the subscriber.
    std::optional<Lifetime> lifetime;

    bool IsSubscribed() const { return event && (!lifetime || lifetime->IsAlive()); }
  };

  void Subscribe(Subscriber subscriber);

  // Highest priority first.
  std::vector<Subscriber> subscribers;
};

// A battle event that is subscribed for as long as its container runs.
class BattleEventService : public IBattleEvent, public IInitializable, public IDisposable, public Tracked {
 public:
  void Initialize() override { battleCompletedHandler->SubscribeBattleEvent(*this); }
  void Dispose() override { battleCompletedHandler->UnsubscribeBattleEvent(*this); }

 private:
  Inject<IBattleCompletedHandler> battleCompletedHandler;
};

}  // namespace velmora
