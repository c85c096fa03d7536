/*
 * Shows a fixed banner for a player without a guild and sends that player an invitation on
 * request. Init must come before a press, because it stores the user id that the request carries.
 */
#include "screens/ui/guilds/no_guild_panel.h"

#include "game/backend/i_guilds_backend.h"
#include "game/guilds/guild_consts.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/guilds/guild_asking.h"
#include "screens/ui/guilds/guild_banner.h"
#include "screens/ui/guilds/guild_dialog_helper.h"

namespace velmora {

void NoGuildPanel::Bind(Binder& b) {
  b("banner", banner);
  b("inviteButton", inviteButton);
  b("OnInviteClicked", &NoGuildPanel::OnInviteClicked);
}

void NoGuildPanel::OnCreated() { banner->DisplayBanner(GuildUIConsts::NoGuildBanner); }

void NoGuildPanel::Init(const std::string& player, bool showInvite) {
  userId = player;
  // Init may run again for another player, so the button is made pressable whatever state it was
  // left in.
  inviteButton->SetIsInteractable(true);
  inviteButton->Object().SetActive(showInvite);
}

void NoGuildPanel::OnInviteClicked() {
  // The two dialog functions are passed uncalled, since calling one would show its dialog at once.
  AskFromButton(*this, backend->InviteToGuild(userId), inviteButton, &alert, GuildDialogHelper::GuildInvitedDialog,
                GuildDialogHelper::GuildInvitedErrorDialog);
}

// A hidden panel leaves the tap to the caller, even if it still holds an alert.
bool NoGuildPanel::OnBackgroundTapped() { return Object().IsActive() && GuildDialogHelper::TakeBackgroundTap(alert); }

}  // namespace velmora
