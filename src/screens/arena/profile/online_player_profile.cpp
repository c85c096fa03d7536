/*
 * Shows an online player's profile in a popup, with the actions that the local player may take:
 * mute, report, chat timeout, promotion and a kick from the guild. The controller loads the popup
 * and hands it the arena's player object; LoadWithPlayerProfile then draws, shows and listens, so
 * details that arrive later are drawn by the same ReloadScreenData. Actions that wait for the
 * server block or mark their button first, and a coroutine sets it again once the answer is there.
 */
#include "screens/arena/profile/online_player_profile.h"

#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "core/text/number_text.h"
#include "core/time/date_time.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/arena/players/arena_permissions.h"
#include "game/arena/players/reporter.h"
#include "game/backend/gateway/error_data.h"
#include "game/backend/i_chat_backend.h"
#include "game/backend/i_guilds_backend.h"
#include "game/backend/i_users_backend.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/player/player.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/guilds/guild_dialog_helper.h"
#include "screens/ui/guilds/guild_list_item.h"
#include "screens/ui/guilds/no_guild_panel.h"

namespace velmora {

namespace {

constexpr int32_t CHAT_TIMEOUT_DAYS = 7;

// Zero and negative counts stand for a figure that is not known: 0 gives "N/A", while 1 is already
// shown as a number.
std::string CountText(int32_t count) {
  return count < 1 ? "N/A" : ToGameString(count, GameStringShortenFormatCondition::From100K);
}

}  // namespace

void OnlinePlayerProfileVisuals::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("playerName", playerName);
  b("muteButton", muteButton);
  b("reportButton", reportButton);
  b("muteLabel", muteLabel);
  b("power", power);
  b("charactersAmount", charactersAmount);
  b("timeoutButton", timeoutButton);
  b("promoteButton", promoteButton);
  b("promoteLabel", promoteLabel);
  b("guildInfoPanel", guildInfoPanel);
  b("noGuildPanel", noGuildPanel);
  b("kickButton", kickButton);
  b("MutePlayerPressed", &OnlinePlayerProfileVisuals::MutePlayerPressed);
  b("ReportPlayerPressed", &OnlinePlayerProfileVisuals::ReportPlayerPressed);
  b("TimeoutPlayerPressed", &OnlinePlayerProfileVisuals::TimeoutPlayerPressed);
  b("PromotePlayerPressed", &OnlinePlayerProfileVisuals::PromotePlayerPressed);
  b("OnKickFromGuildClicked", &OnlinePlayerProfileVisuals::OnKickFromGuildClicked);
}

void OnlinePlayerProfileVisuals::LoadWithPlayerProfile(const Ref<ArenaPlayer>& arenaPlayer) {
  // Ends the listening to the former player first; an update of that one would otherwise still
  // redraw this popup.
  heardOfPlayer.End();
  player = arenaPlayer;
  ReloadScreenData();
  // An action on the profile shown before may have left these disabled, as a successful timeout
  // does, so each load enables them again.
  timeoutButton->SetInteractable(true);
  promoteButton->SetInteractable(true);
  Show();
  if (player) heardOfPlayer.Add(player->onPlayerDetailsUpdated, [this] { ReloadScreenData(); });
}

void OnlinePlayerProfileVisuals::ReloadScreenData() {
  if (!player) {
    VortisanLogger::LogError("OnlinePlayerProfileVisuals - FAILED to ReloadScreenData, missing player");
    return;
  }
  const Ref<ArenaPlayer> me = arena ? arena->LocalArenaPlayer() : nullptr;
  const Ref<velmora::Player> localPlayer = arena ? arena->LocalPlayer() : nullptr;
  // False while the local arena player is unknown, so MutePlayerPressed tests for the local player
  // itself.
  const bool isMe = me && me->userId == player->userId;
  playerName->SetText(player->DisplayName());
  power->SetText(CountText(player->totalArmyPower));
  charactersAmount->SetText(CountText(player->charactersAmount));
  muteLabel->SetText(localPlayer && localPlayer->WasOnlinePlayerMuted(player->userId) ? "UNMUTE" : "MUTE");
  muteButton->SetInteractable(!isMe);
  reportButton->SetInteractable(!isMe);
  // A redraw settles only whether this button and the promote button are visible. Whether they can
  // be pressed is left alone, so an update that comes during a request does not open the button
  // for a second press.
  timeoutButton->Object().SetActive(ArenaPermissions::CanTimeoutPlayer() && player->IsLoaded());
  // Until the profile record is there, the player counts as Regular.
  const UserTypes type = player->profile ? player->profile->userType : UserTypes::Regular;
  promoteButton->Object().SetActive(ArenaPermissions::CanPromotePlayerToCounselor() && player->IsLoaded() &&
                                    type != UserTypes::Elite);
  promoteLabel->SetText(type == UserTypes::Counselor ? "DEMOTE FROM COUNSELOR" : "PROMOTE TO COUNSELOR");

  const bool isLeader = me && me->IsGuildLeader();
  // The row shows the guild's summary, which comes after the player's record: until it is there, the row would still
  // show the guild of the profile shown before.
  if (player->guildItemData && !player->guildItemData->guildId.empty()) {
    guildInfoPanel->Object().SetActive(true);
    noGuildPanel->Object().SetActive(false);
    guildInfoPanel->DisplayGuild(player->guildItemData);
    // Only the leader of the same guild may kick, and not themselves. isLeader stands first
    // because it is true only when me is not null, which the next term relies on.
    kickButton->Object().SetActive(isLeader && me->GuildId() == player->GuildId() && !isMe);
  } else {
    guildInfoPanel->Object().SetActive(false);
    kickButton->Object().SetActive(false);
    noGuildPanel->Object().SetActive(true);
    noGuildPanel->Init(player->userId, isLeader);
  }
}

void OnlinePlayerProfileVisuals::BackgroundTapped() {
  // The no-guild panel gets the tap first; when it reports the tap as used, the popup stays open.
  if (noGuildPanel && noGuildPanel->OnBackgroundTapped()) return;
  ModalPopup::BackgroundTapped();
}

void OnlinePlayerProfileVisuals::MutePlayerPressed() {
  const Ref<velmora::Player> localPlayer = arena ? arena->LocalPlayer() : nullptr;
  if (!player || !localPlayer) return;
  // Passes the opposite of the present state, so a muted player is unmuted. The mute is kept by
  // the local player while the popup listens to the shown one, so the label is redrawn by hand.
  localPlayer->MuteOnlinePlayer(player->userId, !localPlayer->WasOnlinePlayerMuted(player->userId));
  ReloadScreenData();
}

void OnlinePlayerProfileVisuals::ReportPlayerPressed() {
  if (player && reporter) reporter->ReportPlayer("profile", *player, nullptr);
}

void OnlinePlayerProfileVisuals::TimeoutPlayerPressed() {
  if (!player) return;
  timeoutButton->SetInteractable(false);
  // The backend gets the moment the timeout ends, not its length: pressed on a Monday at noon,
  // this gives noon of the next Monday.
  const int64_t endTime = ToTimestamp(DateTime::Now() + TimeSpan::FromDays(CHAT_TIMEOUT_DAYS));
  AfterTimeout(chat->SetChatCooldown(player->userId, endTime), this);
}

Task<> OnlinePlayerProfileVisuals::AfterTimeout(Task<bool> timeout, Weak<OnlinePlayerProfileVisuals> self) {
  const bool success = co_await timeout;
  // The popup may have gone during the wait, hence the weak reference. Success leaves the button
  // disabled until a profile is loaded again; failure enables it for another try.
  if (self) self->timeoutButton->SetInteractable(!success);
}

void OnlinePlayerProfileVisuals::PromotePlayerPressed() {
  if (!player) return;
  // Follows the label: a Counselor becomes Regular, and a player of another type, or without a
  // profile record, becomes a Counselor.
  const bool isCounselor = player->profile && player->profile->userType == UserTypes::Counselor;
  promoteButton->SetInteractable(false);
  AfterPromoting(users->UpdateUserType(*player, isCounselor ? UserTypes::Regular : UserTypes::Counselor));
}

Task<> OnlinePlayerProfileVisuals::AfterPromoting(Task<bool> promoting) {
  // Whether the server changed the type or not, the profile shows what it holds now.
  co_await promoting;
  promoteButton->SetInteractable(true);
  ReloadScreenData();
}

void OnlinePlayerProfileVisuals::OnKickFromGuildClicked() {
  if (!player) return;
  const Weak<CharacterAlertDialog> confirm = GuildDialogHelper::GuildKickMemberConfirmDialog(player->DisplayName());
  SetAlertDialog(confirm);
  if (!confirm) return;
  const Weak<OnlinePlayerProfileVisuals> self = this;
  // The answer can come much later, so the popup and its player are tested again, and the ids are
  // read only once the kick is accepted.
  confirm->onAccept.Add(this, [self] {
    if (!self || !self->player) return;
    self->kickButton->SetIsLoading(true);
    self->AfterKick(self->backend->KickFromGuild(self->player->GuildId(), self->player->userId));
  });
}

Task<> OnlinePlayerProfileVisuals::AfterKick(Task<BackendResult<bool>> kicking) {
  const BackendResult<bool> kicked = co_await kicking;
  // The loading mark ends whatever the answer, before the redraw or the error dialog.
  kickButton->SetIsLoading(false);
  if (kicked.IsOk()) {
    ReloadScreenData();
  } else {
    SetAlertDialog(GuildDialogHelper::GuildKickMemberErrorDialog(kicked.Error()));
  }
}

void OnlinePlayerProfileUIController::ShowPlayerProfile(const std::string& userId) { (void)Open(userId); }

// The id is taken by value because the coroutine goes on after ShowPlayerProfile has returned,
// when the caller's string may be gone.
Task<> OnlinePlayerProfileUIController::Open(std::string userId) {
  // Loads without showing: LoadWithPlayerProfile calls Show itself after its first draw, so the
  // popup does not appear with the former player's details.
  co_await Show({}, {.shouldOnlyLoad = true});
  if (view && arena) view->LoadWithPlayerProfile(arena->GetPlayer(userId));
}

// Bound under the interface as well, so that callers can open and dismiss a profile without
// knowing the popup behind it.
void InstallOnlinePlayerProfile(Container& container) {
  container.Bind<OnlinePlayerProfileUIController>()
      .As<OnlinePlayerProfileUIController, IOnlinePlayerProfileUIController>();
}

}  // namespace velmora
