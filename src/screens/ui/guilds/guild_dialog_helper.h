#pragma once

#include <cstdint>
#include <string>

#include "core/ownership/weak.h"

namespace velmora {

namespace engine {
class Component;
}  // namespace engine

class CharacterAlertDialog;
class IGuildChangeIntervalChecker;
class Player;
struct ErrorData;
struct GuildItemData;

// Every guild dialog, spoken by the guild's advisor. Each is shown at once and returned, empty when none could be
// made; the screen that opened it keeps it as its open alert.
namespace GuildDialogHelper {

Weak<CharacterAlertDialog> GuildIntervalConditionNotMetDialog(int64_t seconds, bool isCreate);
Weak<CharacterAlertDialog> GuildCreateMissingGoldDialog();
Weak<CharacterAlertDialog> GuildCreatedDialog();
Weak<CharacterAlertDialog> GuildCreateErrorDialog(const ErrorData& error);
Weak<CharacterAlertDialog> GuildEditErrorDialog(const ErrorData& error);
// A name already taken or one that cannot be used is said so; anything else is the general error.
Weak<CharacterAlertDialog> GuildCreateEditErrorDialog(const ErrorData& error);
Weak<CharacterAlertDialog> GuildLeaveConfirmationDialog(const GuildItemData& guild, int64_t secondsUntilRejoinPossible);
Weak<CharacterAlertDialog> GuildLeaveErrorDialog();
// Only its button closes it.
Weak<CharacterAlertDialog> GuildJoinedDialog(const std::string& name);
Weak<CharacterAlertDialog> GuildJoinErrorDialog(const ErrorData& error);
Weak<CharacterAlertDialog> GuildInvitedDialog();
Weak<CharacterAlertDialog> GuildInvitedErrorDialog(const ErrorData& error);
Weak<CharacterAlertDialog> GuildRequestInviteSuccessDialog();
Weak<CharacterAlertDialog> GuildRequestInviteErrorDialog(const ErrorData& error);
Weak<CharacterAlertDialog> GuildKickMemberConfirmDialog(const std::string& playerName);
Weak<CharacterAlertDialog> GuildNotInAnyGuildDialog();
Weak<CharacterAlertDialog> GuildKickMemberErrorDialog(const ErrorData& error);

// Keeps a dialog as `owner`'s open alert `held` until it is dismissed, so that a back tap never reaches a closed
// dialog. Returns the dialog.
Weak<CharacterAlertDialog> Hold(engine::Component& owner, Weak<CharacterAlertDialog>& held,
                                Weak<CharacterAlertDialog> dialog);
// A player joins once in the interval, and only once guilds are open to them; otherwise they are told why.
bool MayJoin(engine::Component& owner, Weak<CharacterAlertDialog>& held, const IGuildChangeIntervalChecker& interval,
             const Player* player);
// Hands a tap to an open alert; false when there is none.
bool TakeBackgroundTap(Weak<CharacterAlertDialog>& held);

}  // namespace GuildDialogHelper
}  // namespace velmora
