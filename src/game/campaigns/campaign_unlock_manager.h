#pragma once

#include <string>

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

  // Empty for a type of campaign that no stage opens.
  virtual std::string GetUnlockStageString(const Campaign& campaign) const = 0;
  // Whether the campaign changed from locked to open.
  virtual bool UnlockCampaignIfNeeded(const RandomArea& area, Campaign& campaign) = 0;
  // Only a campaign that some stage opens is listed.
  virtual bool ShouldCampaignBeShown(const Campaign& campaign) const = 0;
};

class CampaignUnlockManager final : public ICampaignUnlockManager {
 public:
  std::string GetUnlockStageString(const Campaign& campaign) const override;
  bool UnlockCampaignIfNeeded(const RandomArea& area, Campaign& campaign) override;
  bool ShouldCampaignBeShown(const Campaign& campaign) const override;

 private:
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IUnlockConditionsManager> unlockConditions;
};

}  // namespace velmora
