#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"
#include "game/rewards/generation/personalized_rewards_data.h"

namespace velmora {

class ILocalPlayerProvider;
class ITimeProvider;
class Player;

// The local player's cache and queues. Expired choices are dropped when a player is loaded, and only then.
class PersonalizedRewardsDataProvider : public IInitializable, public Tracked {
 public:
  void Initialize() override;

  SelectionStrategyOutputCacheData& Cache() const;
  SelectionStrategyOutputQueuesData& Queues() const;

 private:
  void DropExpiredChoices(Player& player);

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ITimeProvider> timeProvider;
};

}  // namespace velmora
