/*
 * Passes requests for a defeat popup, the campaigns of an area or an advisor's message on to the
 * scene's own screens. Each method looks up its target first and does nothing if there is none.
 */
#include "screens/explore_results/explore_result_screens.h"

#include "game/campaigns/campaign.h"
#include "game/campaigns/random_area.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

void ExploreResultScreens::ShowDefeatPopup(std::vector<Ref<Character>> stageParty, DefeatPopupOrigin origin,
                                           bool shouldHide) {
  if (const auto screens = MapScreensManager::Instance())
    screens->ShowDefeatPopup(std::move(stageParty), origin, shouldHide);
}

Task<> ExploreResultScreens::DisplayCampaignsDialog(Ref<RandomArea> area, Ref<Campaign> campaign,
                                                    bool /*preloadScenes*/) {
  if (ICampaignsUIController* campaigns = campaignsUIController.TryGet()) {
    // A null area becomes id 0, while a null campaign becomes an absent level, distinct from level
    // 0.
    campaigns->ShowAreaCampaigns(area ? area->Id() : 0, campaign ? std::optional(campaign->MapLevel()) : std::nullopt,
                                 false);
  }
  // Nothing is awaited, so the task ends once the dialog is requested, not when it closes.
  co_return;
}

void ExploreResultScreens::ShowAdvisorDialog(const std::string& text) {
  if (IAlertDialogs* dialogs = alertDialogs.TryGet()) dialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, text);
}

}  // namespace velmora
