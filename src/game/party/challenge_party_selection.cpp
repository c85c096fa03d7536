/*
 * Gathers heroes into the slots of a challenge party and judges them against its rules. Reset sets
 * the rules and size and empties the selection; choosing, swapping and removing then edit one list
 * of assignments, in which a hero and a slot each appear at most once. Party turns that list into
 * heroes, which the caller hands back to the status and start checks.
 */
#include "game/party/challenge_party_selection.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/data/consts/battle_consts.h"
#include "game/heroes/character.h"
#include "game/party/party_query.h"

namespace velmora {

std::vector<BattleRule> ChallengePartySelection::DisplayedRules(std::span<const BattleRule> rules) {
  std::vector<BattleRule> displayed;
  for (const BattleRule& rule : rules) {
    if (rule.type != BattleRuleType::Hero && rule.type != BattleRuleType::Party) displayed.push_back(rule);
  }
  for (const BattleRule& rule : rules) {
    if (rule.type == BattleRuleType::Hero) displayed.push_back(rule);
  }
  // Only the first Party rule counts. Without one, no any-hero chips are added.
  const auto partyRule = std::ranges::find(rules, BattleRuleType::Party, &BattleRule::type);
  if (partyRule != rules.end()) {
    // Chips of every kind count towards maxHeroes: with two already listed and a maximum of 5,
    // three are added; with five or more, none.
    while (std::ssize(displayed) < partyRule->maxHeroes) {
      BattleRule anyHero =
          BattleRule::CreateHeroRequirement(0, partyRule->minCharacterLevel, partyRule->minCharacterRank);
      // Matches the side that DisplayedStatuses validates for.
      anyHero.playerOptions = PlayerOptions::Attacker;
      displayed.push_back(anyHero);
    }
  }
  return displayed;
}

std::vector<CharacterAssignment> ChallengePartySelection::PreferredAssignments(std::span<const Ref<Character>> heroes) {
  constexpr int32_t PLACES = GameConsts::Battle::General::PLAYER_PARTY_SIZE;
  std::vector<CharacterAssignment> assignments = PartyQuery::ToAssignments(heroes);
  // taken is indexed by slot, placed by hero.
  std::array<bool, PLACES> taken{};
  std::vector<bool> placed(assignments.size(), false);
  // Heroes still in the party keep their places first, then the others whose position lies inside the party.
  const auto claim = [&](bool partyOnly) {
    for (size_t i = 0; i < assignments.size(); ++i) {
      const CharacterAssignment& assignment = assignments[i];
      if (placed[i] || (partyOnly && assignment.status != CharacterWorldStatus::Party)) continue;
      // This must come before the lookup below: a reserves or mine position may lie outside the
      // array, where at() would throw.
      if (assignment.position < 0 || assignment.position >= PLACES) continue;
      // Marks the slot and learns in one step whether it was already held. On a clash the hero
      // earlier in the list keeps it, and the later one waits for the fill loop.
      if (std::exchange(taken.at(static_cast<size_t>(assignment.position)), true)) continue;
      placed[i] = true;
    }
  };
  // The order of the two calls gives party heroes precedence. If a miner listed first and a party
  // hero both have position 1, the party hero gets 1 and the miner later gets the first free slot,
  // such as 0.
  claim(true);
  claim(false);
  for (size_t i = 0; i < assignments.size(); ++i) {
    if (placed[i]) continue;
    const auto free = std::ranges::find(taken, false);
    if (free == taken.end()) {
      // Marks the hero for the erase below; a hero that got a slot has a position of 0 or more.
      assignments[i].position = -1;
      continue;
    }
    *free = true;
    assignments[i].position = static_cast<int32_t>(free - taken.begin());
  }
  // More heroes than places: the last ones are not preferred.
  std::erase_if(assignments, [](const CharacterAssignment& assignment) { return assignment.position < 0; });
  return assignments;
}

std::string ChallengePartySelection::CellRuleMark(std::span<const BattleRule> rules, const Character& hero,
                                                  int32_t position) {
  std::string mark;
  const auto appliesHere = [position](const BattleRule& rule) {
    return !rule.IsPositionBased() || rule.position == position;
  };
  for (const BattleRule& rule : rules) {
    if (rule.type == BattleRuleType::Faction && appliesHere(rule) && rule.faction != hero.Faction()) mark = "Faction";
  }
  // Runs after the faction pass so that its mark overwrites that one. With a minimum level of 20,
  // a hero of level 19 is marked and one of level 20 is not.
  for (const BattleRule& rule : rules) {
    if (rule.type == BattleRuleType::Party && appliesHere(rule) && rule.minCharacterLevel > hero.Level()) {
      mark = "Min LV.";
    }
  }
  return mark;
}

void ChallengePartySelection::Reset(std::vector<BattleRule> challengeRules, int32_t challengePartySize) {
  rules = std::move(challengeRules);
  // Zero or a negative size stands for a full party, and a larger size is cut to it, so
  // FirstEmptyPosition stays within the party's slots.
  partySize = challengePartySize > 0 ? std::min(challengePartySize, GameConsts::Battle::General::PLAYER_PARTY_SIZE)
                                     : GameConsts::Battle::General::PLAYER_PARTY_SIZE;
  assignments.clear();
}

void ChallengePartySelection::SetSelectedCharacterToCellInChallenge(int32_t position, const Character& hero) {
  const auto own = std::ranges::find(assignments, hero.SerialId(), &CharacterAssignment::serialId);
  const auto atCell = std::ranges::find(assignments, position, &CharacterAssignment::position);
  if (own == assignments.end()) {
    // The slot's former hero leaves the selection altogether, since the newcomer has no old slot
    // to give in exchange. Erasing invalidates both iterators, and neither is used afterwards in
    // this branch.
    if (atCell != assignments.end()) assignments.erase(atCell);
    assignments.push_back({hero.SerialId(), position, CharacterWorldStatus::Party});
  } else if (own == atCell) {
    assignments.erase(own);
  } else {
    // The other hero moves first, while own still holds its old slot. Moving a hero from 0 to an
    // occupied 3 sends the occupant to 0; in the reverse order both would end at 3.
    if (atCell != assignments.end()) atCell->position = own->position;
    own->position = position;
  }
}

bool ChallengePartySelection::Remove(int32_t serialId) {
  const auto own = std::ranges::find(assignments, serialId, &CharacterAssignment::serialId);
  if (own == assignments.end()) return false;
  assignments.erase(own);
  return true;
}

bool ChallengePartySelection::Contains(int32_t serialId) const {
  return std::ranges::find(assignments, serialId, &CharacterAssignment::serialId) != assignments.end();
}

std::optional<int32_t> ChallengePartySelection::FirstEmptyPosition() const {
  // Before the first Reset the size is 0, so no slot is offered.
  for (int32_t position = 0; position < partySize; ++position) {
    if (std::ranges::find(assignments, position, &CharacterAssignment::position) == assignments.end()) return position;
  }
  return std::nullopt;
}

std::vector<Ref<Character>> ChallengePartySelection::Party(std::span<const Ref<Character>> allHeroes) const {
  // The selection gets a copy, so the stored assignments stay as they are whatever it does with
  // the order.
  std::vector<CharacterAssignment> ordered = assignments;
  return PartyQuery::SelectPartyByAssignments(allHeroes, ordered);
}

std::vector<RequirementStatus> ChallengePartySelection::DisplayedStatuses(std::span<const Ref<Character>> party) const {
  return BattleRulesSystem::ValidateParty(DisplayedRules(rules), party, PlayerOptions::Attacker);
}

bool ChallengePartySelection::CanStartBattle(std::span<const Ref<Character>> party) const {
  // With no rules there is no status that could fail, so an empty party has to be turned away
  // here.
  if (party.empty()) return false;
  const auto notOk = [](RequirementStatus status) { return status != RequirementStatus::OK; };
  if (std::ranges::any_of(DisplayedStatuses(party), notOk)) return false;
  // The chips leave the party's size to the any-hero chips, which a party of another size can still meet.
  return std::ranges::none_of(BattleRulesSystem::ValidateParty(rules, party, PlayerOptions::Attacker), notOk);
}

std::string ChallengePartySelection::DoneButtonLabel(bool canStart, bool isBattleSelection,
                                                     const std::string& buttonTextOverride) {
  // The override wins even when the battle cannot start, so the label does not tell whether it
  // can.
  if (!buttonTextOverride.empty()) return buttonTextOverride;
  if (!canStart) return DONE_BUTTON_PICK;
  return isBattleSelection ? DONE_BUTTON_DONE : DONE_BUTTON_START;
}

}  // namespace velmora
