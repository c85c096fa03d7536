#pragma once

#include "core/ownership/ref.h"

namespace velmora {

class LiveEvent;
struct PlayerReward;

// What the event announcement shows of other screens' parts, each implemented by that part's own component.

// The milestones of a personal live event (the events' `LiveEventRewardsPanel`).
class IEventMilestonesPanel {
 public:
  virtual ~IEventMilestonesPanel() = default;
  virtual void SetShown(bool shown) = 0;
  virtual void LoadWithEvent(const Ref<LiveEvent>& event) = 0;
  virtual void ShowPersonalRewards(bool showTimer) = 0;
};

// A cell of a reward that the first place wins, a hero or orbs (the shop's `OfferCharacter`).
class IEventRewardCell {
 public:
  virtual ~IEventRewardCell() = default;
  virtual void Init(Ref<PlayerReward> reward, bool setupMask, bool hideStars) = 0;
};

}  // namespace velmora
