#include "screens/guilds/guild_joining.h"

#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "engine/view.h"
#include "game/arena/arena_manager.h"
#include "game/backend/gateway/error_data.h"
#include "game/backend/i_firebase_manager.h"
#include "game/guilds/guild_change_interval_checker.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_messages.h"
#include "game/social/guilds/guild_item_data.h"
#include "game/social/guilds/guilds_manager.h"
#include "screens/guilds/guild_dialog_helper.h"
#include "screens/ui/dialogs/character_alert_dialog.h"

namespace velmora {

namespace {

// Joining is seen by the game's own analytics and the product's, never by attribution.
constexpr AnalyticsSinks GUILD_SINKS{.backend = true, .product = true, .attribution = false};

// The player is a member by now. Whatever belongs to the screen that asked is left alone once it is gone.
Task<> AfterJoining(GuildJoining::Services services, Weak<Component> owner, Weak<CharacterAlertDialog>* alert,
                    std::string guildId, std::string guildName, Ref<GuildItemData> guild, std::string source) {
  // Should the summary not be read, the record's change brings the guild later.
  if (!guild) guild = co_await services.arena->GetGuildsManager().GetGuildBaseData(guildId);
  if (guild) services.arena->SetGuildForLocalPlayer(guild);
  services.gameFlow->SetAllowGuildInteractions(true);
  services.analytics->ReportGenericEvent("JoinGuild", {{"Source", source}}, GUILD_SINKS);
  if (const Ref<Player> player = services.localPlayerProvider->LocalPlayer()) {
    player->Data().lastGuildJoinRoundedTimestamp = ToRoundedTimestamp(services.timeProvider->Now());
  }
  if (!owner) co_return;
  // Only its button leads on into the guild.
  const auto dialog = GuildDialogHelper::Hold(*owner, *alert, GuildDialogHelper::GuildJoinedDialog(guildName));
  if (!dialog) co_return;
  IGameSceneManager* scenes = services.sceneManager;
  dialog->onDismiss.Add(&*owner, [scenes] {
    scenes->LoadGuildScene(GuildSceneInputDto{.screenToShow = GuildScreenToShow::None}, false);
  });
}

}  // namespace

void GuildJoining::Join(Component& owner, Weak<CharacterAlertDialog>& alert, const std::string& guildId,
                        const std::string& inviteMessageKey, const std::string& guildName, Ref<GuildItemData> guild,
                        const std::string& source) {
  if (!GuildDialogHelper::MayJoin(owner, alert, *intervalChecker, localPlayerProvider->LocalPlayer().Get())) return;
  gameFlow->SetAllowGuildInteractions(false);
  // The member list copies the player's name and power as the server has them.
  arena->SaveLocalPlayer();
  IGameFlow* flow = &*gameFlow;
  Weak<CharacterAlertDialog>* held = &alert;
  backend->JoinGuild(
      guildId, inviteMessageKey,
      [services = Services{&*arena, flow, &*sceneManager, &*localPlayerProvider, &*timeProvider, &*analytics},
       self = Weak<Component>(&owner), held, guildId, guildName, guild,
       source] { (void)AfterJoining(services, self, held, guildId, guildName, guild, source); },
      [self = Weak<Component>(&owner), held, flow](const ErrorData& error) {
        flow->SetAllowGuildInteractions(true);
        if (self) GuildDialogHelper::Hold(*self, *held, GuildDialogHelper::GuildJoinErrorDialog(error));
      });
}

}  // namespace velmora
