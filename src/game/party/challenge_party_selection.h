#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/battle/effects/battle_rule.h"
#include "game/battle/effects/battle_rules_system.h"
#include "game/party/character_assignment.h"

namespace velmora {

class Character;

// The party that the army screen gathers for a stage, a battle or a challenge, as assignments: the heroes keep their
// own status while they are chosen. Also judges it against the challenge's rules.
class ChallengePartySelection {
 public:
  static constexpr char DONE_BUTTON_START[] = "Start!";
  static constexpr char DONE_BUTTON_DONE[] = "Done";
  static constexpr char DONE_BUTTON_PICK[] = "Pick Heroes";

  // The rules as their chips show them: the others in their order, then the hero requirements, and with a Party rule,
  // requirements for any hero until the chips number its party size.
  static std::vector<BattleRule> DisplayedRules(std::span<const BattleRule> rules);
  // The heroes that an opener would like to see again, on their places in the party. A hero that has since left the
  // party stands elsewhere (a reserves or a mine position), so it, and a hero whose place another took first, is
  // given the first place still free.
  static std::vector<CharacterAssignment> PreferredAssignments(std::span<const Ref<Character>> heroes);
  // What a chosen hero's place says in red when the hero breaks a rule that applies to that place: "Faction" for a
  // faction rule of another faction, "Min LV." for a party rule above the hero's level (which wins); empty else.
  static std::string CellRuleMark(std::span<const BattleRule> rules, const Character& hero, int32_t position);

  void Reset(std::vector<BattleRule> challengeRules, int32_t challengePartySize);
  void Clear() { assignments.clear(); }

  // Puts the hero in that slot. A hero already in the slot comes out; a hero chosen elsewhere swaps with the slot's.
  void SetSelectedCharacterToCellInChallenge(int32_t position, const Character& hero);
  // False when the hero was not chosen.
  bool Remove(int32_t serialId);
  bool Contains(int32_t serialId) const;
  // The first slot that holds nobody, or none when the party is full.
  std::optional<int32_t> FirstEmptyPosition() const;

  const std::vector<CharacterAssignment>& CharacterAssignmentsForTemp() const { return assignments; }
  const std::vector<BattleRule>& Rules() const { return rules; }
  int32_t PartySize() const { return partySize; }
  // The chosen heroes among `allHeroes`, in slot order.
  std::vector<Ref<Character>> Party(std::span<const Ref<Character>> allHeroes) const;

  // One per displayed rule.
  std::vector<RequirementStatus> DisplayedStatuses(std::span<const Ref<Character>> party) const;
  // The chips are all met, the Party rule itself holds, and somebody was chosen.
  bool CanStartBattle(std::span<const Ref<Character>> party) const;
  static std::string DoneButtonLabel(bool canStart, bool isBattleSelection, const std::string& buttonTextOverride);

 private:
  std::vector<BattleRule> rules;
  int32_t partySize = 0;
  std::vector<CharacterAssignment> assignments;
};

}  // namespace velmora
