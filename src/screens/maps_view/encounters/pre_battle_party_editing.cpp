/*
 * Loads the party screen, listens for its answer and, if the choice differs from the side that
 * stands, puts a new Player made of copied heroes into the battle. Edit subscribes to both
 * answers, confirmation and dismissal, and both end in HandlePartySelectionClosed, which differs
 * for them only in whether the party is saved. The dialog's BattleInfo is the shared state, and it
 * is checked again at each step because loading and choosing take time.
 */
#include "screens/maps_view/encounters/pre_battle_party_editing.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/battle/battle_info.h"
#include "game/heroes/character.h"
#include "game/party/character_assignment.h"
#include "game/party/party_query.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/session/i_local_player_provider.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

Task<> PreBattlePartyEditing::Edit() {
  const Weak<IPartyChooser> manager = co_await partyMgmtUIController->Load(LoadingScreenMode::OverlayAutoHide);
  if (!manager) co_return;
  // Drops the handlers of an earlier opening, so that one confirmation is not handled twice.
  heardOfPartyScreen.End();
  heardOfPartyScreen.Add(manager->OnPartyConfirmed(), [this](std::vector<CharacterAssignment> assignments) {
    OnPartySelectionConfirmed(std::move(assignments));
  });
  heardOfPartyScreen.Add(manager->OnDismissed(), [this](ModalPopup& screen) { OnPartyScreenDismissed(screen); });
  // The dialog's battle may have gone while the screen loaded; the breadcrumb records which part
  // was absent.
  if (!battleInfo || !battleInfo->localPlayer) {
    ErrorReportWrapper::Breadcrumb(Format("Skipping FormationPressed, BattleLocalPlayer {0}, MapScreensManager {1}",
                                          battleInfo && battleInfo->localPlayer ? "set" : "null",
                                          MapScreensManager::NullableInstance() ? "set" : "null"));
    co_return;
  }
  // The screen gets its party and scenery before the formation is shown.
  manager->LoadWithBattle(battleInfo->localPlayer->Party(), battleInfo->scenery);
  co_await partyMgmtUIController->ShowFormation(false);
}

void PreBattlePartyEditing::OnPartySelectionConfirmed(std::vector<CharacterAssignment> assignments) {
  HandlePartySelectionClosed(assignments, true);
}

// Closed without a choice: the party that stood is shown again, as it is now.
void PreBattlePartyEditing::OnPartyScreenDismissed(ModalPopup&) {
  if (!battleInfo || !battleInfo->localPlayer) return;
  HandlePartySelectionClosed(PartyQuery::SelectPartyAssignments(battleInfo->localPlayer->Party()), false);
}

void PreBattlePartyEditing::HandlePartySelectionClosed(const std::vector<CharacterAssignment>& chosen,
                                                       bool shouldUpdateDefaultParty) {
  if (!battleInfo || !battleInfo->localPlayer) {
    VortisanLogger::LogReportedError("Unexpected - local player is null!");
    return;
  }
  // The first answer ends both subscriptions, so a dismissal that follows a confirmation does not
  // count as a second close.
  heardOfPartyScreen.End();
  const Ref<Player> me = localPlayerProvider ? localPlayerProvider->LocalPlayer() : nullptr;
  std::vector<CharacterAssignment> assignments = chosen;
  // The chosen heroes fight as copies in the places the player gave them, whatever places they hold in the roster, and
  // the party that the map or the mine holds stays as it was; the battle gives the heroes their wounds at its end.
  std::vector<std::pair<Ref<Character>, Ref<Character>>> standIns;
  const std::vector<Ref<Character>> party = PartyQuery::SelectPartyByAssignments(
      me->AllCharacters(), assignments, [&](const Ref<Character>& hero, const CharacterAssignment& assignment) {
        // The pair holds the copy first and the roster's hero second, and the copy is what joins
        // the new side.
        standIns.emplace_back(PartyQuery::CHAR_MODIFY_COPY_AND_UPDATE(hero, assignment), hero);
        return standIns.back().first;
      });
  // Order, serial id and place must all match. If two heroes swap places, their ids are still
  // found but their positions differ, so a new side is built.
  const auto standsAsChosen = [&](const Player& side) {
    return std::ranges::equal(side.Party(), party, [](const Ref<Character>& standing, const Ref<Character>& chosen) {
      return standing->SerialId() == chosen->SerialId() && standing->Position() == chosen->Position();
    });
  };
  if (!party.empty() && !standsAsChosen(*battleInfo->localPlayer)) {
    const auto side = MakeRef<Player>(party, me->NextCharacterId(), me->ChestLevelsManager(), me.Get());
    side->SetName(battleInfo->localPlayer->Name());
    battleInfo->localPlayer = side;
    battleInfo->standIns = std::move(standIns);
  }
  // Runs even when the side stayed the same, so the dialog hears of every close that gets this
  // far.
  onSideChanged();
  // Only a confirmed choice is stored, and only for a battle that has a key to store it under.
  if (shouldUpdateDefaultParty && !battleInfo->partyKey.empty())
    gameProgressManager->SetParty(battleInfo->partyKey, party);
}

}  // namespace velmora
