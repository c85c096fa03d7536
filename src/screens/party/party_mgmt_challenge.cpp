/*
 * Keeps the party being chosen for one fight and draws it on the party cells. A Load call sets the
 * fight, its rules and the party size, PlaceSuggestedParty fills the places, and taps then change
 * the selection and raise onChanged. Nothing is redrawn by the changes themselves: the listener
 * calls RefreshPlaces, which reads everything again from the selection and the player's roster.
 * The highlighted position is shared by all of these steps and tells where the next tapped hero
 * goes.
 */
#include "screens/party/party_mgmt_challenge.h"

#include <algorithm>

#include "game/arena/challenges/arena_challenge.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/typed_stage_data.h"
#include "game/party/i_player_assignment_manager.h"
#include "game/party/party_query.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "screens/party/party_mgmt_panel.h"
#include "screens/party/party_mgmt_widgets.h"
#include "screens/ui/backgrounds/panel_backgrounds.h"

namespace velmora {

namespace {

// Opaque red, for the mark of a broken rule under a hero.
constexpr Color RULE_BROKEN = Color::FromRgba(0xff0000ff);

}  // namespace

void PartyMgmtChallenge::Bind(Binder& b) {
  b("partyCells", partyCells);
  b("challengePanel", challengePanel);
  b("challengeBackground", challengeBackground);
}

// The callback is assigned rather than added, so enabling the component again replaces it and a
// press is still handled once.
void PartyMgmtChallenge::OnEnabled() {
  for (const Weak<PartyMgmtCell>& cell : partyCells) {
    cell->onCellActionPressed = [this](PartyMgmtCell& pressed, PartyMgmtCellAction action) {
      if (action == PartyMgmtCellAction::Default) CellPressed(pressed);
    };
  }
}

// The fight must not be null, as its rules and size are read at once. Clear comes first because it
// resets the scenery and flags; for the same reason LoadStage and LoadBattle set theirs only after
// calling this.
void PartyMgmtChallenge::Load(Ref<ArenaChallenge> fight, BattleScenery fightScenery) {
  Clear();
  challengeToSatisfy = std::move(fight);
  scenery = fightScenery;
  selection.Reset(challengeToSatisfy->AllRules(), challengeToSatisfy->PartySize());
}

void PartyMgmtChallenge::LoadStage(const StageData& stage, const std::vector<Ref<Character>>& preferredParty) {
  Load(MakeRef<ArenaChallenge>(stage), stage.battleScenery);
  isStageSelection = true;
  // True only for campaign stages. RefreshPlaces then passes the faction or class limits to the
  // cells.
  disableRulesComponent = dynamic_cast<const CampaignStageData*>(stage.CurrentTypedStageData().Get()) != nullptr;
  preferredPartyAssignments = ChallengePartySelection::PreferredAssignments(preferredParty);
}

void PartyMgmtChallenge::LoadBattle(const std::vector<Ref<Character>>& preferredParty, BattleScenery fightScenery) {
  Load(MakeRef<ArenaChallenge>(std::vector<BattleRule>{}), fightScenery);
  isStageSelection = true;
  isBattleSelection = true;
  preferredPartyAssignments = ChallengePartySelection::PreferredAssignments(preferredParty);
}

void PartyMgmtChallenge::Clear() {
  Forget();
  scenery = BattleScenery::Woods;
  disableRulesComponent = false;
  preferredPartyAssignments.clear();
}

// With the fight gone IsActive turns false, so cell presses are ignored, RefreshPlaces returns
// early and CanStart says no. The preferred assignments are kept too; only Clear empties them.
void PartyMgmtChallenge::Forget() {
  challengeToSatisfy = {};
  isStageSelection = false;
  isBattleSelection = false;
  selection.Reset({}, 0);
}

void PartyMgmtChallenge::ShowFrame() {
  challengePanel->SetActive(IsActive());
  if (IsActive() && challengeBackground) challengeBackground->ShowBackground(scenery);
}

// Starts from an empty selection, so earlier taps are lost. It does not raise onChanged, so the
// caller has to refresh the places itself.
void PartyMgmtChallenge::PlaceSuggestedParty() {
  selection.Clear();
  highlightedPosition = 0;
  if (!challengeToSatisfy) return;
  const auto suggested = assignmentManager->TryAssignCharactersToChallenge(*challengeToSatisfy, *completedChallenges,
                                                                           preferredPartyAssignments, isStageSelection);
  if (suggested) {
    // The places of this screen are the party's in order; the battle sets them out by the stage's own positions.
    for (const Ref<Character>& hero : *suggested) {
      // Asked anew for each hero, so an empty entry leaves no gap: from A, nothing, B the two
      // heroes take the first two free places. Once the party is full there is no position and the
      // rest are dropped.
      const auto position = selection.FirstEmptyPosition();
      if (!hero || !position) continue;
      selection.SetSelectedCharacterToCellInChallenge(*position, *hero);
    }
  }
  highlightedPosition = selection.FirstEmptyPosition().value_or(0);
}

void PartyMgmtChallenge::Tap(const Ref<Character>& hero) {
  if (selection.Contains(hero->SerialId())) {
    Remove(*hero);
  } else {
    Place(hero, highlightedPosition);
  }
}

// A hero who is not alive is refused before anything changes, and onChanged stays silent.
void PartyMgmtChallenge::Place(const Ref<Character>& hero, int32_t position) {
  if (!hero->IsAlive()) {
    if (say) say(MUST_REST);
    return;
  }
  selection.SetSelectedCharacterToCellInChallenge(position, *hero);
  // Moves on to the first free place. In a full party the highlight stays: with three places and
  // the last one just filled, it remains 2, and the next hero tapped is sent to that place.
  highlightedPosition = selection.FirstEmptyPosition().value_or(highlightedPosition);
  onChanged();
}

void PartyMgmtChallenge::Remove(const Character& hero) {
  selection.Remove(hero.SerialId());
  // The first free place, not always the one just left: with 1 already free, removing the hero at
  // 3 highlights 1.
  highlightedPosition = selection.FirstEmptyPosition().value_or(highlightedPosition);
  onChanged();
}

// A press on a filled place empties it, and on an empty one only picks it. Either way this exact
// place waits for the next hero, even when an earlier one is free. Cells past the party's size do
// not answer.
void PartyMgmtChallenge::CellPressed(PartyMgmtCell& cell) {
  if (!IsActive() || cell.Position() >= selection.PartySize()) return;
  if (cell.GetCharacter()) selection.Remove(cell.GetCharacter()->SerialId());
  highlightedPosition = cell.Position();
  onChanged();
}

void PartyMgmtChallenge::RemoveTrainingCharactersFromAssignments(const std::vector<int32_t>& serialIds) {
  for (const Ref<Character>& hero : localPlayerProvider->LocalPlayer()->AllCharacters()) {
    // Both must hold: the hero is listed and really has the training status. A listed hero who did
    // not start training keeps the place.
    if (hero->Status() == CharacterWorldStatus::Training && std::ranges::count(serialIds, hero->SerialId()) > 0)
      selection.Remove(hero->SerialId());
  }
  onChanged();
}

// Cells are matched to heroes in two steps, position to serial id and then serial id to roster. A
// chosen hero no longer in the roster leaves the place drawn empty.
void PartyMgmtChallenge::RefreshPlaces() {
  if (!IsActive()) return;
  const auto& roster = localPlayerProvider->LocalPlayer()->AllCharacters();
  const auto& chosen = selection.CharacterAssignmentsForTemp();
  for (size_t i = 0; i < partyCells.size(); ++i) {
    const auto position = static_cast<int32_t>(i);
    PartyMgmtCell& cell = *partyCells[i];
    // With a party size of 3, cells 0 to 2 show and the others are hidden.
    cell.Object().SetActive(position < selection.PartySize());
    Ref<Character> hero;
    const auto entry = std::ranges::find(chosen, position, &CharacterAssignment::position);
    if (entry != chosen.end()) {
      const auto found = std::ranges::find(roster, entry->serialId, &Character::SerialId);
      if (found != roster.end()) hero = *found;
    }
    cell.Init(position, hero,
              disableRulesComponent ? ToFactionOrClassCellLimitForPosition(selection.Rules(), position) : CellLimit{});
    // Places 0, 2, 4 and so on are set higher than their neighbours.
    cell.SetIsHigher(position % 2 == 0);
    if (decorateCell) decorateCell(cell);
    if (hero) cell.SetInfo(ChallengePartySelection::CellRuleMark(selection.Rules(), *hero, position), RULE_BROKEN);
    // A filled place is not highlighted, even when highlightedPosition still points at it in a
    // full party.
    cell.SetHighlighted(position == highlightedPosition && !hero);
  }
}

void PartyMgmtChallenge::DecoratePlaces() {
  if (!decorateCell) return;
  for (const Weak<PartyMgmtCell>& cell : partyCells) {
    if (cell && cell->Object().IsActive()) decorateCell(*cell);
  }
}

std::vector<Ref<Character>> PartyMgmtChallenge::Party() const {
  return selection.Party(localPlayerProvider->LocalPlayer()->AllCharacters());
}

bool PartyMgmtChallenge::CanStart() const { return IsActive() && selection.CanStartBattle(Party()); }

// Each hero keeps the position chosen on the screen. The counter serves only a hero without an
// entry in the selection, and starts at 0 on each call.
std::vector<CharacterAssignment> PartyMgmtChallenge::Assignments() const {
  int32_t position = 0;
  const auto& chosen = selection.CharacterAssignmentsForTemp();
  return PartyQuery::SelectPartyAssignments(Party(), [&](const Character& hero) {
    const auto entry = std::ranges::find(chosen, hero.SerialId(), &CharacterAssignment::serialId);
    return entry != chosen.end() ? entry->position : position++;
  });
}

// The fight's own rules are checked first, and the displayed form of the rules only when those
// give no text. An empty result therefore means that both checks had nothing to say.
std::string PartyMgmtChallenge::RefusalText() const {
  const std::vector<Ref<Character>> party = Party();
  std::string text = BattleRulesSystem::ValidatePartyDisplayText(selection.Rules(), party, PlayerOptions::Attacker);
  if (text.empty()) {
    text = BattleRulesSystem::ValidatePartyDisplayText(ChallengePartySelection::DisplayedRules(selection.Rules()),
                                                       party, PlayerOptions::Attacker);
  }
  return text;
}

}  // namespace velmora
