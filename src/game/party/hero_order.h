#pragma once

#include <cstdint>

namespace velmora {

class Character;
enum class CharacterWorldStatus : int32_t;

// The orders of hero lists. Each comparison is below, at or above zero, for an ascending sort.
namespace HeroOrder {

int32_t StatusSortValue(CharacterWorldStatus status);
// By status, place and growth. It tells any two of a player's heroes apart, so it breaks the ties of the other orders.
int StandardComparison(const Character& a, const Character& b);
// By the power that was last precalculated.
int PowerComparison(const Character& a, const Character& b);

}  // namespace HeroOrder

}  // namespace velmora
