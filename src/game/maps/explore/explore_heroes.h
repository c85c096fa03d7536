#pragma once

#include <cstdint>

#include "core/ownership/ref.h"

namespace velmora {

class Character;
class OverworldTile;
class Player;
struct OverworldLocation;
struct PlayerExploreProgress;
struct StageState;

// The heroes that a run through a stage gains and loses. The exploring player is the run's own, built around the party
// that set out; what the saved player gains or loses follows from the run's progress when the stage's result is
// applied.
namespace ExploreHeroes {

// Takes the exploring player's hero of kind `baseId` away for good, whatever it is doing, and notes it in the run's
// progress. Null when the player has no hero of that kind, which leaves a breadcrumb and changes nothing.
Ref<Character> RemoveForGood(Player& player, PlayerExploreProgress& progress, int32_t baseId);

// The exploring player knows the character freed from now on: its kind at level 1, not owned, rescued once more.
void Rescue(Player& player, const Character& freed);

// How a recruit's joining went.
enum class JoinOutcome { Unsupported, AlreadyInParty, Joined };

// Has a recruit join the exploring player at the first free place, in the party when it has room, else in the
// reserves. A recruit of no kind, or one already in the party, is logged and refused. One who joins goes by the health
// that the party goes by, as those who set out with it do.
JoinOutcome Join(Player& player, const Ref<Character>& recruit);

// Books a recruit taken from `tile`, whether it joined or not: its hero in the run's loot at the party's place in the
// current state, the player back on the map, and its entry gone from the tile: the only one, else the first of its
// kind and level, else the first.
void BookRecruit(Player& player, PlayerExploreProgress& progress, const StageState& state,
                 const OverworldLocation& partyLocation, OverworldTile& tile, const Character& recruit);

// What a recruit who cannot join leaves in the log.
inline constexpr char UNSUPPORTED_ERROR[] = "Tried to add an unsupported character";
inline constexpr char IN_PARTY_ERROR[] = "Tried to add an existing character to the player";

// What a stage event that removes a hero leaves when the hero is not the player's.
inline constexpr char NOT_FOUND_BREADCRUMB[] = "PermanentlyRemoveHero: Character not found";

}  // namespace ExploreHeroes
}  // namespace velmora
