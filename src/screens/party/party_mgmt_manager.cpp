#include "screens/party/party_mgmt_manager.h"

#include <algorithm>

#include "engine/controls/recycling_list.h"
#include "game/arena/challenges/arena_challenge.h"
#include "game/arena/challenges/i_completed_challenges_state_provider.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/party/i_player_assignment_manager.h"
#include "game/party/party_query.h"
#include "game/player/player.h"
#include "screens/heroes/list/all_heroes_visuals.h"
#include "screens/party/party_mgmt_widgets.h"

namespace velmora {

using Source = PlayerViewingContextSource;

void PartyMgmtManager::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("titleText", title);
  b("hintText", hintText);
  b("doneButton", doneButton);
  b("rulesRow", rulesRow);
  b("rulePrefab", rulePrefab);
  b("partyCells", partyCells);
  b("allHeroesVisuals", allHeroesVisuals);
  b("Done", &PartyMgmtManager::Done);
}

void PartyMgmtManager::LoadWithStage(const StageData& stage, std::vector<Ref<Character>> preferredParty,
                                     std::string textOverride) {
  ClearStatus(false);
  challengeToSatisfy = MakeRef<ArenaChallenge>(stage);
  selection.Reset(challengeToSatisfy->AllRules(), challengeToSatisfy->PartySize());
  buttonTextOverride = std::move(textOverride);
  isStageSelection = true;
  preferredPartyAssignments = PartyQuery::ToAssignments(preferredParty);
}

void PartyMgmtManager::ClearStatus(bool setToDefault) {
  isStageSelection = false;
  challengeToSatisfy = {};
  selection.Reset({}, 0);
  preferredPartyAssignments.clear();
  buttonTextOverride.clear();
  LeaveAssignMode();
  if (setToDefault && allHeroesVisuals) allHeroesVisuals->SetFaction(std::nullopt);
}

void PartyMgmtManager::OnEnabled() {
  ModalPopup::OnEnabled();
  viewingContextManager->PushDefaultContextNoAllocs(Source::PartyMgmtManager);
  allHeroesVisuals->onCharacterPressed = [this](const Ref<Character>& hero) { AllHeroesCharacterPressed(hero); };
  allHeroesVisuals->isSelected = [this](const Character& hero) {
    return isStageSelection ? selection.Contains(hero.SerialId()) : hero.Status() == CharacterWorldStatus::Party;
  };
  for (const Weak<PartyMgmtCell>& cell : partyCells) {
    cell->onPressed = [this](PartyMgmtCell& pressed) { PartyCellPressed(pressed); };
  }
  title->SetText(isStageSelection ? TITLE_CHOOSE : TITLE_HEROES);
  if (isStageSelection) {
    // Each showing starts again from the preferred party.
    selection.Clear();
    EnterAssignMode();
    PlaceSuggestedParty();
  }
  allHeroesVisuals->SetHeroes(LocalPlayer()->AllCharacters());
  if (const auto grid = allHeroesVisuals->Grid()) grid->ScrollTo(0);
  RefreshRequirements();
}

void PartyMgmtManager::OnDisabled() {
  if (!isReloadingScreenHackInProgress) {
    // However the screen went (confirmed, back, a tap beside it, or the scene going), the contexts it pushed go too.
    LeaveAssignMode();
    isStageSelection = false;
    challengeToSatisfy = {};
    buttonTextOverride.clear();
    selection.Reset({}, 0);
  }
  viewingContextManager->PopContext(Source::PartyMgmtManager);
  ModalPopup::OnDisabled();
}

void PartyMgmtManager::EnterAssignMode() {
  if (isAssignMode) return;
  isAssignMode = true;
  viewingContextManager->PushDefaultContextNoAllocs(Source::PartyMgmtManagerAssignmentPanel);
}

void PartyMgmtManager::LeaveAssignMode() {
  if (!isAssignMode) return;
  isAssignMode = false;
  viewingContextManager->PopContext(Source::PartyMgmtManagerAssignmentPanel);
}

void PartyMgmtManager::FixedUpdate() {
  lastUpdate += UnscaledDeltaTime();
  if (lastUpdate < UPDATE_THRESHOLD_SECONDS) return;
  lastUpdate = 0;
  // Health comes back and statuses end while the screen is open.
  allHeroesVisuals->RefreshCells();
}

void PartyMgmtManager::PlaceSuggestedParty() {
  highlightedPosition = 0;
  if (!challengeToSatisfy) return;
  const auto suggested = assignmentManager->TryAssignCharactersToChallenge(*challengeToSatisfy, *completedChallenges,
                                                                           preferredPartyAssignments, isStageSelection);
  if (suggested) {
    // The places of this screen are the party's in order; the battle sets them out by the stage's own positions.
    for (const Ref<Character>& hero : *suggested) {
      const auto position = selection.FirstEmptyPosition();
      if (!hero || !position) continue;
      selection.SetSelectedCharacterToCell(*position, *hero);
    }
  }
  highlightedPosition = selection.FirstEmptyPosition().value_or(0);
}

std::vector<Ref<Character>> PartyMgmtManager::ShownParty() const {
  const auto& roster = LocalPlayer()->AllCharacters();
  if (isStageSelection) return selection.Party(roster);
  std::vector<Ref<Character>> party;
  for (const Ref<Character>& hero : roster) {
    if (hero->Status() == CharacterWorldStatus::Party) party.push_back(hero);
  }
  return party;
}

void PartyMgmtManager::AllHeroesCharacterPressed(const Ref<Character>& hero) {
  if (!isStageSelection) return;
  if (selection.Contains(hero->SerialId())) {
    selection.Remove(hero->SerialId());
    highlightedPosition = selection.FirstEmptyPosition().value_or(highlightedPosition);
  } else {
    if (!hero->IsAlive()) {
      DefaultCharacterAlertDialog("My lord, this hero must rest before the next fight.");
      return;
    }
    selection.SetSelectedCharacterToCell(highlightedPosition, *hero);
    highlightedPosition = selection.FirstEmptyPosition().value_or(highlightedPosition);
  }
  RefreshRequirements();
}

void PartyMgmtManager::PartyCellPressed(PartyMgmtCell& cell) {
  if (!isStageSelection || cell.Position() >= selection.PartySize()) return;
  if (cell.GetCharacter()) selection.Remove(cell.GetCharacter()->SerialId());
  highlightedPosition = cell.Position();
  RefreshRequirements();
}

void PartyMgmtManager::RefreshPanel() {
  const auto& roster = LocalPlayer()->AllCharacters();
  const int32_t slots = isStageSelection ? selection.PartySize() : static_cast<int32_t>(partyCells.size());
  for (size_t i = 0; i < partyCells.size(); ++i) {
    const auto position = static_cast<int32_t>(i);
    PartyMgmtCell& cell = *partyCells[i];
    cell.Object().SetActive(position < slots);
    Ref<Character> hero;
    if (isStageSelection) {
      const auto& chosen = selection.Assignments();
      const auto entry = std::ranges::find(chosen, position, &CharacterAssignment::position);
      if (entry != chosen.end()) {
        const auto found = std::ranges::find(roster, entry->serialId, &Character::SerialId);
        if (found != roster.end()) hero = *found;
      }
    } else {
      const auto found = std::ranges::find_if(roster, [position](const Ref<Character>& candidate) {
        return candidate->Status() == CharacterWorldStatus::Party && candidate->Position() == position;
      });
      if (found != roster.end()) hero = *found;
    }
    cell.Init(position, hero);
    cell.SetHighlighted(isStageSelection && position == highlightedPosition && !hero);
  }
}

void PartyMgmtManager::RefreshRequirements() {
  RefreshPanel();
  const std::vector<Ref<Character>> party = ShownParty();
  const std::vector<BattleRule> displayed = ChallengePartySelection::DisplayedRules(selection.Rules());
  const std::vector<RequirementStatus> statuses = selection.DisplayedStatuses(party);
  rulesRow->SetActive(isStageSelection && !displayed.empty());
  for (size_t i = 0; i < displayed.size(); ++i) {
    if (i >= chips.size()) chips.push_back(Instantiate<BattleRuleVisuals>(rulePrefab, rulesRow));
    chips[i]->Object().SetActive(true);
    chips[i]->Init(displayed[i], statuses.at(i));
  }
  for (size_t i = displayed.size(); i < chips.size(); ++i) chips[i]->Object().SetActive(false);

  const bool canStart = CanStart();
  doneButton->SetInteractable(!isStageSelection || canStart);
  doneButton->SetText(isStageSelection ? ChallengePartySelection::DoneButtonLabel(canStart, false, buttonTextOverride)
                                       : ChallengePartySelection::DONE_BUTTON_DONE);
  hintText->SetText(isStageSelection ? "Tap heroes to take them along; tap a place to empty it."
                                     : "Your party and every hero who serves you.");
  allHeroesVisuals->RefreshCells();
}

bool PartyMgmtManager::CanStart() const { return isStageSelection && selection.CanStart(ShownParty()); }

void PartyMgmtManager::ReloadScreenData() {
  if (IsActive()) RefreshRequirements();
}

void PartyMgmtManager::Refresh() {
  if (!IsActive()) return;
  allHeroesVisuals->SetHeroes(LocalPlayer()->AllCharacters());
  RefreshRequirements();
}

void PartyMgmtManager::ConfirmChanges(bool didConfirm) {
  if (!isStageSelection || !didConfirm) {
    Close();
    return;
  }
  if (!CanStart()) return;
  int32_t position = 0;
  const std::vector<Ref<Character>> party = ShownParty();
  std::vector<CharacterAssignment> assignments = PartyQuery::SelectPartyAssignments(party, [&](const Character& hero) {
    const auto& chosen = selection.Assignments();
    const auto entry = std::ranges::find(chosen, hero.SerialId(), &CharacterAssignment::serialId);
    return entry != chosen.end() ? entry->position : position++;
  });
  LeaveAssignMode();
  onCharacterSelectionConfirmed(assignments);
  CloseIfShowing();
}

}  // namespace velmora
