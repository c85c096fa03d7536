#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/battle/effects/potential_status.h"

namespace velmora {
struct CharacterData;
}  // namespace velmora

namespace velmora::server {

class TreeStore;

// The heroes of the player's cloud save as the game reads it back; none without a save that reads.
std::vector<Ref<CharacterData>> SavedHeroes(const TreeStore& tree, const std::string& userId);

// Whether a hero that the player sends into a battle is one of the saved heroes, the same kind and no further grown:
// no higher in level, rank, ascension or any stat.
bool IsOfTheSavedHeroes(const CharacterData& hero, const std::vector<Ref<CharacterData>>& saved);

// What the game's own rules give as the power of all the heroes of the player's cloud save, with the global statuses
// that the player stands with: the most that the player can report. Without a save that reads, the power of a new
// game's party, whose one hero has not yet been uploaded.
int32_t HeldPower(const TreeStore& tree, const std::string& userId);
// What the game's own rules give as the power of these heroes together, for a player who stands with `statuses`.
int32_t WeighedPower(const std::vector<Ref<CharacterData>>& heroes, const std::vector<PotentialStatus>& statuses);
// The strongest of the heroes that a new game offers, as it makes them, alone in a party without statuses.
int32_t NewGamePower();
// `claimed`, or less where the heroes that the server holds of the player give less.
int32_t BoundByHeldPower(int64_t claimed, int32_t held);

}  // namespace velmora::server
