#pragma once

#include <optional>

#include "core/async/task.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "core/text/enum.h"
#include "screens/ui/controllers/i_ui_controller.h"

// The controllers of the screens that the game opens from anywhere, as those screens will take them.

namespace velmora {

struct ArenaMessage;
class Campaign;
struct GuildItemData;
namespace engine {
class SceneObject;
}  // namespace engine
class LiveEvent;
class RandomArea;

VELMORA_ENUM(SeasonsScreenTabs, BoostedHeroes = 0, DailyQuests = 1, SeasonalQuests = 2, Challenges = 3);

class ICampaignsUIController {
 public:
  virtual ~ICampaignsUIController() = default;
  // The list of campaigns.
  virtual void ShowCampaigns(bool shouldHideLoadingProgress) = 0;
  // The area's campaign, whatever the level.
  virtual void ShowAreaCampaigns(int32_t areaId, std::optional<int32_t> campaignLevel, bool hidePopups) = 0;
  virtual Task<> ShowCampaignTileMap(Ref<RandomArea> areaToSet, Ref<Campaign> campaignToSet) = 0;
  virtual void Hide() = 0;
};

// The season overview, on one of its tabs.
class ISeasonOverviewController : public IUIController<SeasonsScreenTabs> {
 public:
  // Opens the overview on the tab without waiting for its scene.
  virtual void ShowTab(SeasonsScreenTabs tab) = 0;
  // Loads the scene without showing it.
  virtual void Preload() = 0;
  // The tab's toggle, once the scene is loaded.
  virtual Weak<engine::SceneObject> GetTabTransform(SeasonsScreenTabs tab) = 0;
};

class IDedOvoUIController : public IUIController<> {
 public:
  virtual bool IsShowing() const = 0;
};
class RavezezoDefinitionModel;

// The King's Trials: their list, or the levels of one.
class IRavezezoUIController : public IUIController<> {
 public:
  virtual Task<> ShowRavezezoLevelsList(Ref<RavezezoDefinitionModel> definitionModel,
                                        std::optional<int32_t> levelNumberToFocusOn) = 0;
};
class IGetMoreArmySizeCapUIController : public IUIController<> {};
// The live events screen, and one event's popup over it.
class ILiveEventsUIController : public IUIController<> {
 public:
  virtual Task<> ShowScreen() = 0;
  virtual void ShowLiveEvent(Ref<LiveEvent> liveEvent) = 0;
};
// The guild popup: `Show` opens it on the tab that the player's standing in a guild shows.
class IGuildsUIController : public IUIController<> {
 public:
  virtual void ShowMembersTab() = 0;
  virtual void ShowJoinTab() = 0;
  virtual void ShowGuildEventsTab() = 0;
  // A guild's profile over whatever shows: a leaderboard's row, an invitation in the inbox.
  virtual Task<> ShowGuildProfile(Ref<GuildItemData> guild) = 0;
  virtual Task<> ShowGuildProfileFromMessage(Ref<ArenaMessage> message) = 0;
};
class IChatUIController : public IUIController<> {};
class IInboxUIController : public IUIController<> {};
class IAltarsUIController : public IUIController<> {
 public:
  // Closes the altars if they are on show.
  virtual void Hide() = 0;
};

}  // namespace velmora
