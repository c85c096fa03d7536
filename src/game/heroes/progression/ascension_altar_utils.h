#pragma once

#include <cstdint>
#include <map>
#include <vector>

// An ascension is an altar's sacrifice: it takes the offered heroes and reports the counts of AltarSacrifice.
#include "game/heroes/progression/altar_sacrifice.h"

namespace velmora {

// Who the ascension altar takes for a hero, and the ascension itself. Each step of ascension asks for a number of
// sacrifices of one exact rank, of the target's class unless either side is of the valor class; hero souls of that
// rank may stand in for heroes.
namespace AscensionAltarUtils {

// A hero whose kind may ascend at all; only these are offered as targets.
bool CanBeTarget(const Character& hero);
// The hero has taken the last step of ascension there is.
bool IsAtMaxAscension(const Character& hero);
// The valor class ignores the class rule on either side.
bool IsOfAnyClass(const Character& hero);
bool ShouldIncludeClass(const Character& target, const Character& hero);
// What the target's next step asks for.
int32_t SacrificesRequired(const Character& target);
int32_t SacrificeRankRequired(const Character& target);
// The hero's class and rank suit the target's next step. That the hero is not the target and not unique is every
// altar's rule, and the altar asks it first.
bool SuitsTarget(const Character& target, const Character& hero);
// The player's souls of that rank; none for a rank that has no souls.
int32_t HeroSoulsOwned(const Player& player, int32_t rank);

// The step itself: one more ascension level, and the hero locked against sacrifice.
void AscendAndLock(Character& target);
// Tells the side quests and analytics of an ascension that took `heroSoulsCount` souls and cost `goldSpent`.
void ReportAscended(Player& player, const Character& target, int32_t heroSoulsCount, int32_t goldSpent,
                    const std::map<ObjectRarity, int32_t>& heroesUsedPerRarity, IAnalyticsManager* analytics);

struct AscensionResult {
  // The target as it was just before.
  Ref<Character> before;
  int32_t goldSpent = 0;
  std::map<ObjectRarity, int32_t> heroesUsedPerRarity;
};

// The ascension: pays the target's price, raises it one step and locks it against sacrifice, takes the offered heroes
// and `heroSoulsCount` souls of `heroSoulRank`, and tells the side quests and analytics. What is offered is checked
// before anything is spent: souls of a rank that has none throw std::invalid_argument naming "rank", and then the
// player has lost nothing.
AscensionResult Ascend(Player& player, Character& target, const std::vector<Ref<Character>>& sacrifices,
                       int32_t heroSoulsCount, int32_t heroSoulRank, IAnalyticsManager* analytics);

}  // namespace AscensionAltarUtils
}  // namespace velmora
