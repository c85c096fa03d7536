#pragma once

#include <cstdint>

#include "core/ownership/ref.h"

namespace velmora {

class Character;
class Player;
struct PlayerExploreProgress;

// The heroes that a run through a stage gains and loses. The exploring player is the run's own, built around the party
// that set out; what the saved player gains or loses follows from the run's progress when the stage's result is
// applied.
namespace ExploreHeroes {

// Takes the exploring player's hero of kind `baseId` away for good, whatever it is doing, and notes it in the run's
// progress. Null when the player has no hero of that kind, which leaves a breadcrumb and changes nothing.
Ref<Character> RemoveForGood(Player& player, PlayerExploreProgress& progress, int32_t baseId);

// The exploring player knows the character freed from now on: its kind at level 1, not owned, rescued once more.
void Rescue(Player& player, const Character& freed);

// What a stage event that removes a hero leaves when the hero is not the player's.
inline constexpr char NOT_FOUND_BREADCRUMB[] = "PermanentlyRemoveHero: Character not found";

}  // namespace ExploreHeroes
}  // namespace velmora
