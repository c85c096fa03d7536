/*
 * Runs the selection shared by the altars. A pressed hero becomes the target if there is none,
 * otherwise an offering that must pass AltarOfferings::Check, and a second press takes it back.
 * Changes to the choice end in InvokeRefreshEvents, which rebuilds the action before listeners are
 * told. After an upgrade the popup is filled and shown, the choice is cleared and the same target
 * is picked again. selectedCharacters holds the target and the offerings, sacrificedCharacters the
 * offerings alone, and the two must change together.
 */
#include "screens/heroes/altars/base_altar_view_model.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "core/text/format.h"
#include "game/data/consts/altar_consts.h"
#include "game/data/enums/character_world_status.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/altar_offerings.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/heroes/viewing/player_viewing_context_source.h"
#include "game/party/i_player_assignment_manager.h"
#include "game/player/player.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"
#include "game/tutorials/i_tutorial_service.h"
#include "screens/heroes/altars/altar_action_view_model.h"
#include "screens/heroes/altars/altar_message.h"
#include "screens/heroes/altars/altar_tutorial_data.h"
#include "screens/heroes/altars/sacrifice_complete_popup_view_model.h"
#include "screens/heroes/list/all_heroes_altar_cells.h"

namespace velmora {

namespace Consts = GameConsts::AscensionAltar;

// Gives an empty Ref when there is no provider, so callers have to expect a missing player.
Ref<Player> BaseAltarViewModel::GetPlayer() const {
  return localPlayerProvider ? localPlayerProvider->LocalPlayer() : Ref<Player>{};
}

void BaseAltarViewModel::OnCellPressed(IAllHeroesCell& cell) {
  if (cell.CellType() == AllHeroesCellType::Default) OnCharacterPressed(cell.GetCharacter());
}

// The target counts as selected too, so pressing it again goes to HandleDeselect and clears the
// whole choice.
void BaseAltarViewModel::OnCharacterPressed(Ref<Character> hero) {
  if (!hero) return;
  if (IsCharacterSelected(*hero)) {
    HandleDeselect(hero);
  } else {
    HandleSelect(std::move(hero), false);
  }
}

void BaseAltarViewModel::OnCellInfoPressed(const Ref<Character>& hero, const Heroes&) {
  ShowCharacterCard(hero, CardStates::ReadOnly);
}

void BaseAltarViewModel::SetRequestedTarget(Ref<Character> hero) { requestedTarget = std::move(hero); }

void BaseAltarViewModel::OnScreenDisplayed() {
  AltarActionViewModel& action = ActionViewModel();
  // Removed before it is added, so that repeated openings leave a single subscription and one
  // upgrade does not run the handler twice.
  action.OnCharacterUpgrade.Remove(this, &BaseAltarViewModel::OnMainActionPerformed);
  action.OnCharacterUpgrade.Add(this, &BaseAltarViewModel::OnMainActionPerformed);
  // Each opening starts from the hero it was asked for, or from none: a target kept from an earlier opening may have
  // been sacrificed at another altar since, and offerings chosen for it must not be spent on a new one.
  Ref<Character> requested = requestedTarget;
  Reset(true);
  const Ref<Player> player = GetPlayer();
  // A requested hero that has left the player's roster is dropped from the stored request as well,
  // or the next opening would ask for it again.
  if (requested &&
      (!player || std::ranges::find(player->AllCharacters(), requested) == player->AllCharacters().end())) {
    requested = requestedTarget = {};
  }
  if (requested) OnCharacterPressed(requested);
  // Has to follow Reset(true), which clears returnCharacter.
  if (altarMessage && altarMessage->Input() && altarMessage->Input()->targetCharacter) {
    returnCharacter = altarMessage->Input()->targetCharacter;
  }
}

// After consent the hero leaves its post first and is then pressed again, so the selection goes
// through the usual checks from the start. A refusal is only reported. The hero is passed on by
// copy because the report still reads it, and it must not be null.
void BaseAltarViewModel::HandleUnAssignInteraction(Ref<Character> hero, bool didAccept) {
  if (didAccept) {
    AltarOfferings::LeavePost(GetPlayer().Get(), hero, playerAssignmentManager.TryGet());
    OnCharacterPressed(hero);
  }
  if (analyticsManager) analyticsManager->ReportAltarUnassignCharacter(*hero, GameSource(), didAccept);
}

// The state is toggled, not set, so this is meant for a hero that is locked at the time of the
// call.
void BaseAltarViewModel::HandleUnlockInteraction(Ref<Character> hero) {
  hero->ToggleSacrificeLockedState();
  OnCharacterPressed(std::move(hero));
}

void BaseAltarViewModel::OnAltarsClosed() {
  if (returnCharacter) ShowCharacterCard(returnCharacter, CardStates::Upgrade);
}

// Relies on InitActionViewModel to set actionViewModel; its return value is not used here. An
// override that left the pointer unset would make the dereference below invalid.
AltarActionViewModel& BaseAltarViewModel::ActionViewModel() {
  if (!actionViewModel) InitActionViewModel();
  return *actionViewModel;
}

// Compares object identity, so two copies of the same hero are told apart.
bool BaseAltarViewModel::IsCharacterSelected(const Character& hero) const {
  return std::ranges::any_of(selectedCharacters, [&](const Ref<Character>& chosen) { return chosen.Get() == &hero; });
}

bool BaseAltarViewModel::ShouldHeroCellBeLocked(const Character& hero) const {
  return AltarOfferings::ShowsLock(targetCharacter.Get(), hero);
}

bool BaseAltarViewModel::DoesCopyCountAllowSacrifice(const Character& hero) {
  return AltarOfferings::CopyCountAllows(GetPlayer().Get(), hero, sacrificedCharacters, characterCopiesCountMap);
}

// Grid data

CharacterWorldStatus BaseAltarViewModel::DefaultFilterStatus() const { return CharacterWorldStatus::Init; }

// With a target chosen the player is picking offerings, so the lowest in the sort come first;
// while picking a target, outside a tutorial, the order is descending.
bool BaseAltarViewModel::IsDefaultAscending() const {
  return (tutorialService && tutorialService->IsTutorialPlaying()) || static_cast<bool>(targetCharacter);
}

std::optional<std::string> BaseAltarViewModel::SortingMethod() const {
  return tutorialService && tutorialService->IsTutorialPlaying() ? "Power" : "Rarity";
}

bool BaseAltarViewModel::IsCellSelected(const IAllHeroesCell& cell) const {
  return cell.GetCharacter() && IsCharacterSelected(*cell.GetCharacter());
}

bool BaseAltarViewModel::ShouldIncludeCharacter(const Character& hero) const {
  return AltarOfferings::IsListed(targetCharacter.Get(), hero);
}

std::optional<std::string> BaseAltarViewModel::TitleText() const {
  if (!targetCharacter) return std::string(Consts::SELECT_HERO_TITLE);
  if (SacrificesCount() == 0) return std::string(Consts::CHOOSE_OFFERINGS_TITLE);
  return Consts::SELECTED_HEROES_TITLE(SacrificesCount());
}

IAllHeroesCell* BaseAltarViewModel::CreateCellForIndex(int32_t cellIndex, AllHeroesRow& row,
                                                       const std::vector<Ref<Character>>& heroes, const std::string&,
                                                       bool) {
  playerViewingContextManager->PushDefaultContextNoAllocs(PlayerViewingContextSource::BaseAltarViewModel);
  // The guard pops the context on every way out, which keeps push and pop paired even if building
  // the cell throws.
  const ScopeGuard pop(
      [this] { playerViewingContextManager->PopContext(PlayerViewingContextSource::BaseAltarViewModel); });
  return AddAltarCell(cellIndex, row, heroes);
}

IAllHeroesCell* BaseAltarViewModel::AddAltarCell(int32_t heroIndex, AllHeroesRow& row,
                                                 const std::vector<Ref<Character>>& heroes) {
  const Weak<AllHeroesAltarCell> cell = row.AddCell<AllHeroesAltarCell>();
  if (!cell) return nullptr;
  // An index outside the list still returns the added cell, left without a hero and logged; null
  // means that the row gave no cell.
  if (heroIndex >= 0 && heroIndex < std::ssize(heroes)) {
    cell->Init(GetPlayer(), heroes[static_cast<size_t>(heroIndex)], true, this);
    if (heroIndex == 0) {
      AddTutorialTagToHeroCell(cell->Object());
    } else {
      // Clears the tag from later cells, so that one which carried it before does not keep it.
      RemoveTutorialTag(cell->Object());
    }
  } else {
    VortisanLogger::LogWarning(Format("Unexpected heroIndex: {0}.", heroIndex));
  }
  return cell.Get();
}

std::optional<PlayerViewingContext> BaseAltarViewModel::ViewingContext() const { return PlayerViewingContext::DEFAULT; }

// Selection

bool BaseAltarViewModel::PerformSelectionAction(Ref<Character> hero, bool) {
  // Set before the reset events, because defaults such as IsDefaultAscending and
  // ShouldIncludeCharacter depend on the target.
  targetCharacter = std::move(hero);
  onResetFilterRequired();
  onResetSortingRequired();
  return true;
}

void BaseAltarViewModel::HandleSelect(Ref<Character> hero, bool isAfterUpgrade) {
  // The first hero goes into selectedCharacters but not into sacrificedCharacters: a target with
  // two offerings gives sizes 3 and 2. If PerformSelectionAction returns false, nothing is stored
  // and no refresh is sent.
  if (!targetCharacter) {
    if (!PerformSelectionAction(hero, isAfterUpgrade)) return;
    requestedTarget = hero;
    selectedCharacters.push_back(std::move(hero));
    InvokeRefreshEvents();
    return;
  }
  const Ref<Player> player = GetPlayer();
  // Each refusal raises its own event and returns with both lists unchanged, so a hero is added
  // only on None.
  switch (
      AltarOfferings::Check(IsSacrificeAllowed(), player.Get(), *hero, sacrificedCharacters, characterCopiesCountMap)) {
    case AltarOfferingRefusal::NoRoom:
      OnSacrificeNotAllowedRequested(hero);
      return;
    case AltarOfferingRefusal::Locked:
      OnSacrificeLockedCharacterRequest(hero);
      return;
    case AltarOfferingRefusal::LastCopy:
      OnCantSacrificeLastCopyRequested(hero);
      return;
    case AltarOfferingRefusal::Assigned:
      if (analyticsManager) analyticsManager->ReportAltarSelectedAssignedCharacter(*hero, GameSource());
      OnMoveCharacterToReserveRequested(hero);
      return;
    case AltarOfferingRefusal::None:
      break;
  }
  sacrificedCharacters.push_back(hero);
  selectedCharacters.push_back(std::move(hero));
  InvokeRefreshEvents();
}

void BaseAltarViewModel::HandleDeselect(const Ref<Character>& hero) {
  // Offerings were chosen for this target, so they go with it. The stored request is cleared too,
  // or the next opening would bring the hero back.
  if (hero == targetCharacter) {
    requestedTarget = {};
    if (altarMessage) altarMessage->MarkAsHandled();
    Reset(true);
    return;
  }
  // The argument must not refer to an element of these lists, since erasing shifts them;
  // OnCharacterPressed passes its own copy.
  std::erase(sacrificedCharacters, hero);
  std::erase(selectedCharacters, hero);
  InvokeRefreshEvents();
}

void BaseAltarViewModel::InvokeRefreshEvents() {
  // The order matters: the action and the altar's own preview are brought up to date first, so
  // that listeners to the events below read current values.
  InitActionViewModel();
  OnInvokeRefreshEvents();
  OnRefreshRequired();
  onUpdateFilterRequired();
  onUIRefreshRequired();
}

// requestedTarget is deliberately outside this reset: it outlives the choice and is cleared where
// the player deselects the target.
void BaseAltarViewModel::Reset(bool shouldResetReturnCharacter) {
  if (shouldResetReturnCharacter) returnCharacter = {};
  targetCharacter = {};
  sacrificedCharacters.clear();
  selectedCharacters.clear();
  characterCopiesCountMap.clear();
  onResetFilterRequired();
  onResetSortingRequired();
  InvokeRefreshEvents();
}

void BaseAltarViewModel::OnMainActionPerformed() {
  // Filled before Reset, while the target and the offerings are still in place.
  BaseSacrificeCompletePopupViewModel& popup = InitCompletionDialogViewModel();
  // The offerings are gone and the hero is changed: kept at once, so that a restart neither brings them back nor
  // loses the upgrade.
  if (saveGameService) saveGameService->RequestSaveGame(/*saveInNextUpdate=*/true);
  OnAltarMainActionRequested(popup);
  // Kept aside because Reset empties targetCharacter. With nothing selected after it, the press
  // below makes the hero the target again, while Reset(false) keeps the hero to return to.
  const Ref<Character> previous = targetCharacter;
  Reset(false);
  OnCharacterPressed(previous);
}

void BaseAltarViewModel::ShowCharacterCard(Ref<Character> hero, CardStates state) {
  if (!hero || !characterCardUIController) return;
  CharacterCardArgs args;
  // Copied here, ahead of the move into currCharacter below that empties the parameter.
  args.charactersToLoad = {hero};
  args.state = state;
  args.currCharacter = std::move(hero);
  characterCardUIController->Show(std::move(args));
}

}  // namespace velmora
