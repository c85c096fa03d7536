#pragma once

#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/ownership/ref.h"
#include "core/text/enum.h"

namespace velmora {

class Campaign;
class Character;
class RandomArea;

// Where a lost stage or battle came from, for the defeat popup's advice.
VELMORA_ENUM(DefeatPopupOrigin, Story = 0, Campaign = 1, Ravezezo = 2, ChestBattle = 3, Challenge = 4);

// What the return from a stage shows besides the victory presentation, through the scene's screens.
class IExploreResultScreens {
 public:
  virtual ~IExploreResultScreens() = default;

  // `shouldHide` closes whatever else is open first.
  virtual void ShowDefeatPopup(std::vector<Ref<Character>> stageParty, DefeatPopupOrigin origin, bool shouldHide) = 0;
  // Ends once the campaigns screen is on show.
  virtual Task<> DisplayCampaignsDialog(Ref<RandomArea> area, Ref<Campaign> campaign, bool preloadScenes) = 0;
  // The advisor says it, with the single button "Ok".
  virtual void ShowAdvisorDialog(const std::string& text) = 0;
};

}  // namespace velmora
