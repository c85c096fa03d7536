/*
 * Holds the chest ids of the treasury, the weights of its factions and the functions that build
 * its stock.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/chest_faction.h"

namespace velmora {

class PlayerFortItemData;

// The chests that the treasury stocks, and the factions that it draws theirs from.
namespace TreasuryConfiguration {

struct FactionProbability {
  int32_t weight = 0;
  ChestFaction faction = ChestFaction::All;
};

inline constexpr int32_t RARE_CHEST_ID = 300;
inline constexpr int32_t EPIC_CHEST_ID = 301;
inline constexpr int32_t LEGENDARY_CHEST_ID = 302;
inline constexpr int32_t COMMON_CHEST_ID = 304;

// The weights are relative to their sum: five entries of 1 add up to 5, so each faction has a
// share of one in five. Raising one to 2 lowers the others to one in six.
inline constexpr auto REGULAR_FACTION_PROBABILITIES = std::to_array<FactionProbability>({
    {1, ChestFaction::Forest},
    {1, ChestFaction::Midlands},
    {1, ChestFaction::Barbarians},
    {1, ChestFaction::Duviris},
    {1, ChestFaction::IronCity},
});
// A copy of the regular table, so an edit there changes both.
inline constexpr auto SPECIAL_FACTION_PROBABILITIES = REGULAR_FACTION_PROBABILITIES;

std::vector<Ref<PlayerFortItemData>> REGULAR_ITEMS();
inline std::vector<Ref<PlayerFortItemData>> SPECIAL_ITEMS() { return REGULAR_ITEMS(); }

}  // namespace TreasuryConfiguration

}  // namespace velmora
