// The army screen choosing a party for a fight: the suggested party, its places, the rules' chips shown and "Start!".
#include "screens/party/party_mgmt_manager.h"

#include <algorithm>

#include "game/party/i_player_assignment_manager.h"
#include "game/player/player.h"
#include "screens/party/party_mgmt_rule_chips.h"
#include "screens/ui/heroes_grid/all_heroes_visuals.h"

namespace velmora {

namespace {

constexpr Color RULE_BROKEN = Color::FromRgba(0xff0000ff);

}  // namespace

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
      selection.SetSelectedCharacterToCellInChallenge(*position, *hero);
    }
  }
  highlightedPosition = selection.FirstEmptyPosition().value_or(0);
}

std::vector<Ref<Character>> PartyMgmtManager::ShownParty() const {
  const auto& roster = LocalPlayer()->AllCharacters();
  if (isChallengeMode) return selection.Party(roster);
  std::vector<Ref<Character>> party;
  for (const Ref<Character>& hero : roster) {
    if (hero->Status() == CharacterWorldStatus::Party) party.push_back(hero);
  }
  return party;
}

void PartyMgmtManager::PlaceHeroInChallenge(const Ref<Character>& hero, int32_t position) {
  if (!hero->IsAlive()) {
    DefaultCharacterAlertDialog("My lord, this hero must rest before the next fight.");
    return;
  }
  selection.SetSelectedCharacterToCellInChallenge(position, *hero);
  highlightedPosition = selection.FirstEmptyPosition().value_or(highlightedPosition);
  RefreshRequirements();
}

void PartyMgmtManager::PartyCellPressed(PartyMgmtCell& cell) {
  if (!isChallengeMode || cell.Position() >= selection.PartySize()) return;
  if (cell.GetCharacter()) selection.Remove(cell.GetCharacter()->SerialId());
  highlightedPosition = cell.Position();
  RefreshRequirements();
}

void PartyMgmtManager::RefreshPanel() {
  if (!isChallengeMode) return;
  const auto& roster = LocalPlayer()->AllCharacters();
  const auto& chosen = selection.CharacterAssignmentsForTemp();
  for (size_t i = 0; i < partyCells.size(); ++i) {
    const auto position = static_cast<int32_t>(i);
    PartyMgmtCell& cell = *partyCells[i];
    cell.Object().SetActive(position < selection.PartySize());
    Ref<Character> hero;
    const auto entry = std::ranges::find(chosen, position, &CharacterAssignment::position);
    if (entry != chosen.end()) {
      const auto found = std::ranges::find(roster, entry->serialId, &Character::SerialId);
      if (found != roster.end()) hero = *found;
    }
    cell.Init(position, hero,
              disableRulesComponent ? ToFactionOrClassCellLimitForPosition(selection.Rules(), position) : CellLimit{});
    cell.SetIsHigher(position % 2 == 0);
    DecorateCell(cell);
    if (hero) cell.SetInfo(ChallengePartySelection::CellRuleMark(selection.Rules(), *hero, position), RULE_BROKEN);
    cell.SetHighlighted(position == highlightedPosition && !hero);
  }
}

void PartyMgmtManager::RefreshRequirements() {
  RefreshPanel();
  const std::vector<Ref<Character>> party = ShownParty();
  // A challenge's chips, or the rules that the party on its own tab was asked to meet.
  const std::vector<BattleRule> displayed =
      isChallengeMode ? ChallengePartySelection::DisplayedRules(selection.Rules()) : battleRules;
  const std::vector<RequirementStatus> statuses =
      isChallengeMode ? selection.DisplayedStatuses(party)
                      : BattleRulesSystem::ValidateParty(battleRules, party, PlayerOptions::Attacker);
  ruleChips->Show(displayed, statuses, !disableRulesComponent);

  if (!isChallengeMode) {
    RefreshPanels();
    UpdateFilterBadges();
  }
  const bool canStart = CanStart();
  doneButton->SetInteractable(!isChallengeMode || canStart);
  doneButton->SetText(isChallengeMode
                          ? ChallengePartySelection::DoneButtonLabel(canStart, isBattleSelection, buttonTextOverride)
                      : !buttonTextOverride.empty()                   ? buttonTextOverride
                      : isSingleWindowPopupMode && isFillingHerePanel ? DONE_BUTTON_BACK
                                                                      : ChallengePartySelection::DONE_BUTTON_DONE);
  hintText->SetText(isChallengeMode ? "Tap heroes to take them along; tap a place to empty it."
                                    : "Your party and every hero who serves you.");
  allHeroesVisuals->RefreshData();
}

void PartyMgmtManager::DoneRefused() {
  if (!isChallengeMode) return;
  // The first rule that the party breaks, as the stage popup would have said it.
  const std::vector<Ref<Character>> party = ShownParty();
  std::string text = BattleRulesSystem::ValidatePartyDisplayText(selection.Rules(), party, PlayerOptions::Attacker);
  if (text.empty()) {
    text = BattleRulesSystem::ValidatePartyDisplayText(ChallengePartySelection::DisplayedRules(selection.Rules()),
                                                       party, PlayerOptions::Attacker);
  }
  if (!text.empty()) DefaultCharacterAlertDialog(text);
}

bool PartyMgmtManager::CanStart() const { return isChallengeMode && selection.CanStartBattle(ShownParty()); }

void PartyMgmtManager::RemoveTrainingCharactersFromAssignments(const std::vector<int32_t>& serialIds) {
  for (const Ref<Character>& hero : LocalPlayer()->AllCharacters()) {
    if (hero->Status() == CharacterWorldStatus::Training && std::ranges::count(serialIds, hero->SerialId()) > 0)
      selection.Remove(hero->SerialId());
  }
  RefreshRequirements();
}

}  // namespace velmora
