#pragma once

#include <functional>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "engine/view.h"

namespace velmora {

class BattleInfo;
class IGameProgressManager;
class ILocalPlayerProvider;
class IPartyMgmtUIController;
class ModalPopup;
struct CharacterAssignment;

// The army screen opened over the pre-battle dialog to edit the battle's own side. The heroes picked there fight as
// copies in the places the player gave them, and the party that the map or the mine holds stays as it was.
class PreBattlePartyEditing {
 public:
  // `battle` is the dialog's battle, read as each step comes; `onSideChanged` runs once the screen has closed. What is
  // heard of the screen ends as the dialog is disabled.
  PreBattlePartyEditing(Component& dialog, const Ref<BattleInfo>& battle, std::function<void()> onSideChanged)
      : battleInfo(battle),
        onSideChanged(std::move(onSideChanged)),
        heardOfPartyScreen{dialog, Subscriptions::Until::Disabled} {}

  void Open() { editing = Edit(); }

 private:
  Task<> Edit();
  void OnPartySelectionConfirmed(std::vector<CharacterAssignment> assignments);
  void OnPartyScreenDismissed(ModalPopup& screen);
  void HandlePartySelectionClosed(const std::vector<CharacterAssignment>& assignments, bool shouldUpdateDefaultParty);

  Inject<IPartyMgmtUIController> partyMgmtUIController;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;

  const Ref<BattleInfo>& battleInfo;
  std::function<void()> onSideChanged;
  Task<> editing;
  Subscriptions heardOfPartyScreen;
};

}  // namespace velmora
