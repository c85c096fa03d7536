#include "screens/maps_view/encounters/announcement_banner.h"

#include "core/async/waits.h"
#include "core/di/container.h"
#include "engine/scene/scene_manager.h"
#include "game/session/scenes/scene_names.h"
#include "screens/ui/animated_popups/animated_popup_data.h"
#include "screens/ui/animated_popups/animated_popup_service.h"

namespace velmora {

Task<> AnnouncementPopups::RaiseAnnouncement(std::string message) {
  if (!container) co_return;
  // One that is up already is let finish, since a second one at the same time would not be shown. A stage's
  // announcement still waiting when the stage has gone is not shown over what comes after it.
  const bool isOnTheMap = scenes->IsLoaded(EXPLORE_SCENE);
  co_await WaitWhile([this] { return scenes->IsLoaded(AnimatedPopupService::POPUP_SCENE_ID); });
  if (!container || (isOnTheMap && !scenes->IsLoaded(EXPLORE_SCENE))) co_return;
  const Ref<AnnouncementsPopupData> data = container->ResolveRef<AnnouncementsPopupData>();
  data->Message = std::move(message);
  co_await animatedPopups->RaisePopup(data);
}

}  // namespace velmora
