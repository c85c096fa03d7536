#include "screens/not_open_yet/not_open_yet.h"

#include "core/di/container.h"
#include "screens/ui/loading/i_loading_overlay.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

void NotOpenYet::Say() {
  if (alertDialogs) alertDialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, TEXT);
}

void NotOpenYet::ShowAreaCampaigns(int32_t, std::optional<int32_t>, bool) {
  if (loadingProgressOverlay && loadingProgressOverlay->IsDisplaying()) loadingProgressOverlay->StopLoading();
  Say();
}

Task<> NotOpenYet::Show(VoidPayload /*payload*/, ShowOptions options) {
  if (!options.shouldOnlyLoad) Say();
  co_return;
}

void InstallNotOpenYet(Container& container) {
  container.Bind<NotOpenYet>()
      .As<NotOpenYet, ICampaignsUIController, ISeasonOverviewController, IRavezezoUIController, ILiveEventsUIController,
          IInboxUIController, ITutorialStepsUIController>();
}

}  // namespace velmora
