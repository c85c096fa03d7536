#pragma once

#include "core/async/task.h"
#include "core/ownership/weak.h"
#include "game/backend/gateway/error_data.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/guilds/guild_dialog_helper.h"

namespace velmora {

class CharacterAlertDialog;
struct ErrorData;

// Asks the server from a button of `owner`: the button spins until the answer and stays off once the server granted
// it, and the guild's dialog for the answer is held as `owner`'s alert.
// Nothing is done once `owner` is gone, whose task this is.
template <class Owner>
Task<> AskFromButton(Owner& owner, Task<BackendResult<bool>> asking, Weak<BigActionButton> button,
                     Weak<CharacterAlertDialog>* alert, Weak<CharacterAlertDialog> (*grantedDialog)(),
                     Weak<CharacterAlertDialog> (*refusedDialog)(const ErrorData&)) {
  button->SetIsLoading(true);
  const BackendResult<bool> granted = co_await asking;
  button->SetIsLoading(false);
  if (granted.IsOk()) {
    button->SetIsInteractable(false);
    GuildDialogHelper::Hold(owner, *alert, grantedDialog());
  } else {
    GuildDialogHelper::Hold(owner, *alert, refusedDialog(granted.Error()));
  }
}

}  // namespace velmora
