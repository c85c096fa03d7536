/*
 * Makes the announcement and notification components known by name, and sets up the popup flow of
 * a scene. RegisterAnnouncementViews fills the registry. InstallPopupCoordinator looks through the
 * scene for the season and event popups, binds those it finds, and adds the record of seen
 * announcements and the two coordinators that use them.
 */
#include "screens/ui/announcements/install_announcements.h"

#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "screens/ui/announcements/event_announcement_view.h"
#include "screens/ui/announcements/popup_announcement_coordinator.h"
#include "screens/ui/announcements/popup_announcement_viewed_manager.h"
#include "screens/ui/announcements/popup_coordinator.h"
#include "screens/ui/announcements/season_announcement_view.h"
#include "screens/ui/notifications/game_notifications.h"
#include "screens/ui/notifications/simple_rewards_display_view.h"
#include "screens/ui/notifications/small_notice_widgets.h"
#include "screens/ui/notifications/stats_dialog.h"

namespace velmora {

void RegisterAnnouncementViews(engine::ComponentRegistry& views) {
  views.Add<CharacterInputBox>("CharacterInputBox");
  views.Add<EventAnnouncementView>("EventAnnouncementView");
  views.Add<FloatingReward>("FloatingReward");
  views.Add<GameNotification>("GameNotification");
  views.Add<GameNotifications>("GameNotifications");
  views.Add<NamedHero>("NamedHero");
  views.Add<ScreenContainerBehaviour>("ScreenContainerBehaviour");
  views.Add<SeasonAnnouncementView>("SeasonAnnouncementView");
  views.Add<SimpleRewardCell>("SimpleRewardCell");
  views.Add<SimpleRewardsDisplayView>("SimpleRewardsDisplayView");
  views.Add<StandardNotificationVisuals>("StandardNotificationVisuals");
  views.Add<StatsCell>("StatsCell");
  views.Add<StatsDialog>("StatsDialog");
}

void InstallPopupCoordinator(Container& container, engine::Scene& scene, std::string sceneName) {
  // A scene without this popup gets no binding for it. The announcement coordinator then finds no
  // view for the season and passes its announcement over; the event popup below works the same
  // way.
  if (const auto season = scene.Root().GetInChildren<SeasonAnnouncementView>()) {
    // Both popups are bound to the same interface, so the id is what tells them apart. It has to
    // match the id in the coordinator's Inject field exactly.
    container.BindReference<IPopupAnnouncementView>(*season).WithId("SeasonAnnouncementView");
  }
  if (const auto event = scene.Root().GetInChildren<EventAnnouncementView>()) {
    container.BindReference<IPopupAnnouncementView>(*event).WithId("EventAnnouncementView");
  }
  container.Bind<PopupAnnouncementViewedManager>().As<IPopupAnnouncementViewedManager>();
  container.Bind<PopupAnnouncementCoordinator>();
  // NonLazy, so that the object exists without anything asking for it: its Initialize is what
  // starts the offering of popups.
  container.Bind<PopupCoordinator>(std::move(sceneName)).NonLazy();
}

}  // namespace velmora
