/*
 * Carries a join from the screen to the joining service and shows how it ended. Join asks MayJoin
 * first, then starts the service's task and hands it to a coroutine that can go on after Join has
 * returned. The coroutine puts an error or a welcome in the screen's alert, and dismissing the
 * welcome loads the guild scene.
 */
#include "screens/ui/guilds/guild_joining.h"

#include "engine/view.h"
#include "game/guilds/guild_change_interval_checker.h"
#include "game/guilds/guild_joining_service.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_messages.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/guilds/guild_dialog_helper.h"

namespace velmora {

namespace {

// What the screen that asked shows of the join's end: nothing once it is gone. Only the welcome's button leads on
// into the guild.
Task<> ShowTheAnswer(Task<BackendResult<bool>> join, Weak<Component> owner, Weak<CharacterAlertDialog>* alert,
                     std::string guildName, IGameSceneManager* scenes) {
  const BackendResult<bool> joined = co_await join;
  // Must come before `alert` is used: it points at a handle the owner keeps, which may be gone
  // with the owner after the wait.
  if (!owner) co_return;
  if (!joined.IsOk()) {
    GuildDialogHelper::Hold(*owner, *alert, GuildDialogHelper::GuildJoinErrorDialog(joined.Error()));
    co_return;
  }
  const auto dialog = GuildDialogHelper::Hold(*owner, *alert, GuildDialogHelper::GuildJoinedDialog(guildName));
  // Without a welcome dialog there is nothing to dismiss, so the scene is not loaded although the
  // join succeeded.
  if (!dialog) co_return;
  dialog->onDismiss.Add(&*owner, [scenes] {
    scenes->LoadGuildScene(GuildSceneInputDto{.screenToShow = GuildScreenToShow::None}, false);
  });
}

}  // namespace

void GuildJoining::Join(Component& owner, Weak<CharacterAlertDialog>& alert, const Offer& offer) {
  // A refusal has already been handled inside MayJoin, and no request is started.
  if (!GuildDialogHelper::MayJoin(owner, alert, *intervalChecker, localPlayerProvider->LocalPlayer().Get())) return;
  (void)ShowTheAnswer(joining->Join(offer.guildId, offer.inviteMessageKey, offer.guild, offer.source),
                      Weak<Component>(&owner), &alert, offer.guildName, &*sceneManager);
}

}  // namespace velmora
