#pragma once

#include <optional>

#include "core/text/enum.h"
#include "screens/ui/controllers/i_ui_controller.h"

// The controllers of the screens that the game opens from anywhere, as those screens will take them.

namespace velmora {

VELMORA_ENUM(SeasonsScreenTabs, Overview = 0, SeasonalHeroes = 1, SeasonalQuests = 2, Challenges = 3);

class ICampaignsUIController {
 public:
  virtual ~ICampaignsUIController() = default;
  virtual void ShowCampaigns(bool hidePopups) = 0;
  // Without a level, the area's campaigns as a list.
  virtual void ShowAreaCampaigns(int32_t areaId, std::optional<int32_t> campaignLevel, bool hidePopups) = 0;
};

class ISeasonOverviewController {
 public:
  virtual ~ISeasonOverviewController() = default;
  virtual void ShowTab(SeasonsScreenTabs tab) = 0;
};

class IDedOvoUIController : public IUIController<> {};
// The King's Trials.
class IRavezezoUIController : public IUIController<> {};
class IGetMoreArmySizeCapUIController : public IUIController<> {};
class ILiveEventsUIController : public IUIController<> {};
class IGuildsUIController : public IUIController<> {};
class IChatUIController : public IUIController<> {};
class IInboxUIController : public IUIController<> {};
class IAltarsUIController : public IUIController<> {};
class ITutorialStepsUIController : public IUIController<> {};

}  // namespace velmora
