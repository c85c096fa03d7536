#pragma once

#include "core/di/inject.h"

namespace velmora {

class Campaign;
class IGameProgressManager;
class IUnlockConditionsManager;
class RandomArea;

// When an offline campaign opens: once the story stage that its type names is won on Normal.
class ICampaignUnlockManager {
 public:
  virtual ~ICampaignUnlockManager() = default;

  virtual void UnlockCampaignIfNeeded(const RandomArea& area, Campaign& campaign) = 0;
};

class CampaignUnlockManager final : public ICampaignUnlockManager {
 public:
  void UnlockCampaignIfNeeded(const RandomArea& area, Campaign& campaign) override;

 private:
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IUnlockConditionsManager> unlockConditions;
};

}  // namespace velmora
