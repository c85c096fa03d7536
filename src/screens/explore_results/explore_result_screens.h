#pragma once

#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "game/progress/explore_results/i_explore_result_screens.h"

namespace velmora {

class IAlertDialogs;
class ICampaignsUIController;

// What the return from a stage shows, on the scene's screens.
class ExploreResultScreens : public IExploreResultScreens, public Tracked {
 public:
  // The scene's defeat popup with its advice.
  void ShowDefeatPopup(std::vector<Ref<Character>> stageParty, DefeatPopupOrigin origin, bool shouldHide) override;
  Task<> DisplayCampaignsDialog(Ref<RandomArea> area, Ref<Campaign> campaign, bool preloadScenes) override;
  void ShowAdvisorDialog(const std::string& text) override;

 private:
  Inject<IAlertDialogs> alertDialogs;
  Inject<ICampaignsUIController> campaignsUIController;
};

}  // namespace velmora
