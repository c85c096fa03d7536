#pragma once

#include "core/ownership/ref.h"

namespace velmora {

class Character;
class IAnalyticsManager;
class Player;

// A hero recruited from the orbs gathered of its kind.
namespace FractionedRecruit {

// Has `character` join the player for its kind's orbs: it joins, the orbs are taken and the recruit is reported.
// A kind without a price in orbs or already the player's, orbs short of the price or a hero that cannot join leave
// everything as it was and answer false.
bool Recruit(Player& player, const Ref<Character>& character, IAnalyticsManager& analytics);

// Where the recruit came from, as the analytics hear it.
inline constexpr char RECRUIT_SOURCE[] = "RecruitFractioned";

}  // namespace FractionedRecruit
}  // namespace velmora
