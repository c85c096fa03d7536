/*
 * Runs the guilds' scene from code: each show request first awaits the base controller's load,
 * then picks a tab or fills the guild profile that lives in the same scene. The two install
 * functions at the end bind the services and controller into a container and register the view
 * classes by name. Since every request suspends, whatever it needs from the scene is looked up
 * after the await.
 */
#include "screens/guilds/guilds_ui_controller.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "game/arena/arena_message.h"
#include "game/guilds/guild_change_interval_checker.h"
#include "game/guilds/guild_joining_service.h"
#include "game/guilds/guild_membership_service.h"
#include "game/guilds/records/guild_item_data.h"
#include "screens/arena/profile/i_online_player_profile_ui_controller.h"
#include "screens/guilds/guild_events_list.h"
#include "screens/guilds/guild_guard_popup.h"
#include "screens/ui/guilds/no_guild_panel.h"

namespace velmora {

Task<> GuildsUIController::Show(VoidPayload payload, ShowOptions options) {
  co_await AbstractUIController::Show(payload, std::move(options));
}

Task<> GuildsUIController::ShowTab(Guilds::Tab tab) {
  co_await AbstractUIController::Show({}, {});
  // The view is tested after the await, as the popup may not be there once the coroutine resumes.
  if (view) view->ShowTab(tab);
}

// Searched from the scene's root, because the profile is a popup of its own, and among inactive
// objects too, because it is fetched before its Show has run.
Weak<GuildProfile> GuildsUIController::Profile() const {
  return view ? view->GetScene().Root().GetInChildren<GuildProfile>(Search::IncludeInactive) : nullptr;
}

Task<> GuildsUIController::ShowGuildProfile(Ref<GuildItemData> guild) {
  co_await AbstractUIController::Show({}, {.shouldOnlyLoad = true});
  const Weak<GuildProfile> profile = Profile();
  // A null guild is noticed only here, so the scene is loaded even then, and nothing is displayed.
  if (!profile || !guild) co_return;
  profile->DisplayGuildAndLoadMembers(guild);
  // A player's profile that showed the guild gives way to it.
  if (const auto players = profile->GetScene().GetContainer().TryResolve<IOnlinePlayerProfileUIController>()) {
    players->Dismiss();
  }
  // Shown last, so the profile already holds its guild and the player's profile has been told to
  // go.
  profile->Show();
}

Task<> GuildsUIController::ShowGuildProfileFromMessage(Ref<ArenaMessage> message) {
  co_await AbstractUIController::Show({}, {.shouldOnlyLoad = true});
  const Weak<GuildProfile> profile = Profile();
  if (!profile || !message) co_return;
  profile->DisplayFromMessageAndLoadMembers(*message);
  profile->Show();
}

void InstallGuilds(Container& container) {
  container.Bind<GuildChangeIntervalChecker>().As<IGuildChangeIntervalChecker>();
  container.Bind<GuildJoiningService>().As<IGuildJoiningService>();
  container.Bind<GuildMembershipService>().As<IGuildMembershipService>();
  // Transient, so each resolve gets its own view model.
  container.Bind<GuildEventsListViewModel>().Transient();
  // Bound under the concrete class as well, for callers that need ShowTab or Profile, which are
  // not overrides from the interface.
  container.Bind<GuildsUIController>().As<GuildsUIController, IGuildsUIController>();
}

// Needs a ComponentRegistry already bound in the container.
void RegisterGuildViews(Container& container) {
  auto& views = container.Resolve<engine::ComponentRegistry>();
  views.Add<Power>("Power");
  views.Add<GuildListItem>("GuildListItem");
  views.Add<GuildDetailedInfoPanel>("GuildDetailedInfoPanel");
  views.Add<GuildMemberListItem>("GuildMemberListItem");
  views.Add<GuildMemberList>("GuildMemberList");
  views.Add<GuildInfoForm>("GuildInfoForm");
  views.Add<GuildCreate>("GuildCreate");
  views.Add<GuildsList>("GuildsList");
  views.Add<GuildMembersProfile>("GuildMembersProfile");
  views.Add<GuildTabs>("GuildTabs");
  views.Add<Guilds>("Guilds");
  views.Add<GuildProfile>("GuildProfile");
  views.Add<ScrollSelectionItem>("ScrollSelectionItem");
  views.Add<ScrollSelection>("ScrollSelection");
  views.Add<GuildEditBannerDialog>("GuildEditBannerDialog");
  views.Add<GuildEdit>("GuildEdit");
  views.Add<NoGuildPanel>("NoGuildPanel");
  views.Add<GuildEventsListView>("GuildEventsListView");
  views.Add<GuildCampaignListItemView>("GuildCampaignListItemView");
  views.Add<GuildGuardPopup>("GuildGuardPopup");
}

}  // namespace velmora
