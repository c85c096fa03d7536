/*
 * Opens the arena, guild and profile screens, checking connection, permission and unlock state
 * where each needs it, and says why when it refuses. A missing connection, game-flow or Firebase
 * service counts as a refusal, while a missing arena player merely skips the checks made on one.
 * Guild entry points lead to ShowGuildsOn, which chooses between the scene's own popup, the
 * controller's and the guard. Refusals kept in `dialog` are cleared by their own callbacks.
 */
#include "screens/ui/map_screens/map_online_screens.h"

#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "game/arena/arena_player.h"
#include "game/arena/i_local_arena_player_provider.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/backend/i_firebase_state_provider.h"
#include "game/data/consts/arena_consts.h"
#include "game/data/consts/system_consts.h"
#include "game/guilds/guild_consts.h"
#include "game/guilds/guild_texts.h"
#include "game/player/player.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_support_mail.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

// `source` goes into the support mail to tell which refusal led to it, such as "showArena".
void MapOnlineScreens::AskForSupport(const std::string& text, const std::string& source) {
  dialog = CharacterAlertDialog::LoadDialog({.characterID = CharacterAlertDialog::SERGEANT_ID,
                                             .dialogText = text,
                                             .okStringLeft = "Support",
                                             .cancelStringLeft = "Cancel"});
  if (!dialog) return;
  dialog->onAccept.Add(this, [this, source] {
    // Let go of first, so that Dialog() no longer returns the accepted dialog while the mail is
    // being sent.
    dialog.Reset();
    if (supportMail) {
      supportMail->SendSupportEmail({.source = source, .subject = "Velmora Support", .shouldUploadSaveFile = true});
    }
  });
  dialog->onDismiss.Add(this, [this] { dialog.Reset(); });
}

void MapOnlineScreens::ShowProfile() {
  // The profile opens whatever the connection turns out to be, unlike the arena, which stops when
  // offline.
  if (internetConnection) internetConnection->RefreshConnectionStatusIfNeeded(true);
  screens.ShowScreen(objects.profileScreen, false);
  if (const auto profile = objects.profileScreen ? objects.profileScreen->Get<IProfileScreenView>() : nullptr)
    profile->SelectTabIndex(0);
}

void MapOnlineScreens::ShowArena() {
  if (internetConnection) internetConnection->RefreshConnectionStatusIfNeeded(true);
  // Checked before the game flow, so an offline player hears about the connection rather than
  // being offered support.
  if (!internetConnection || !internetConnection->IsConnectedToInternet()) {
    dialog = CharacterAlertDialog::LoadDialog({.characterID = CharacterAlertDialog::SERGEANT_ID,
                                               .dialogText = "You must be connected to the internet to fight in the "
                                                             "Tournaments",
                                               .okStringLeft = "Ok"});
    if (dialog) dialog->onDismiss.Add(this, [this] { dialog.Reset(); });
    return;
  }
  if (gameFlow && gameFlow->AllowOnlineInteractions()) return screens.ShowScreen(objects.arenaScreen, false);
  // Without a game flow the arena is refused too, with an empty text.
  AskForSupport(gameFlow ? gameFlow->NoOnlineInteractionsReason() : "", "showArena");
}

void MapOnlineScreens::ShowGuildsMemberProfile() {
  ShowGuildsOn([](IGuildsUIController& guilds) { guilds.ShowMembersTab(); });
}

void MapOnlineScreens::ShowGuildsJoinTab() {
  ShowGuildsOn([](IGuildsUIController& guilds) { guilds.ShowJoinTab(); });
}

void MapOnlineScreens::ShowGuildsOn(const std::function<void(IGuildsUIController&)>& showTab) {
  const auto arenaPlayer = localArenaPlayerProvider ? localArenaPlayerProvider->LocalArenaPlayer() : nullptr;
  // The block comes before the unlock check: a blocked player gets the support dialog even while
  // guilds are still locked.
  if (arenaPlayer && arenaPlayer->isBlocked) {
    return AskForSupport(GameConsts::ArenaValues::ARENA_NA_BLOCKED_TEXT, "ShowGuilds");
  }
  const Ref<Player> player = localPlayerProvider ? localPlayerProvider->LocalPlayer() : nullptr;
  const bool unlocked = player && player->AreGuildsUnlocked();
  // The guild popup lives in a scene of its own, which its controller loads when first asked for.
  if (unlocked && !objects.guildsScreen) {
    if (const auto guilds = screens.Object().GetScene().GetContainer().TryResolve<IGuildsUIController>()) {
      screens.HidePopups();
      // The cast to void gives both branches of the conditional the same type; an empty `showTab`
      // means the controller's plain Show.
      showTab ? showTab(*guilds) : (void)guilds->Show();
      return;
    }
  }
  // The guard is shown while guilds are locked, and also when they are unlocked but neither a
  // scene popup nor a controller was found.
  screens.ShowScreen(unlocked && objects.guildsScreen ? objects.guildsScreen : objects.guildGuardPopup, true);
}

void MapOnlineScreens::ShowGuildEventsTab() {
  // Tested ahead of everything else, so while Firebase is not ready even a player without a guild
  // gets the please-wait text. Neither alert in this method is kept in `dialog`, so Dialog() does
  // not return them.
  if (!firebaseStateProvider || !firebaseStateProvider->IsDependencyCheckOk()) {
    CharacterAlertDialog::LoadDefaultDialog(201, GameConsts::System::GUILD_UNAVAILABLE_PLEASE_WAIT);
    return;
  }
  const auto local = localArenaPlayerProvider ? localArenaPlayerProvider->LocalArenaPlayer() : nullptr;
  const auto guilds = screens.Object().GetScene().GetContainer().TryResolve<IGuildsUIController>();
  // Guild membership is looked at only where the controller would open the popup; with no arena
  // player known, the call goes on to ShowGuilds.
  if (!objects.guildsScreen && guilds && local && !local->HasGuild()) {
    CharacterAlertDialog::LoadDialog({.characterID = GuildUIConsts::AlertDialogCharacterID,
                                      .dialogText = GuildTexts::NOT_IN_ANY_GUILD,
                                      .okStringLeft = "OK"});
    return;
  }
  ShowGuilds();
  if (!objects.guildsScreen && guilds) guilds->ShowGuildEventsTab();
}

}  // namespace velmora
