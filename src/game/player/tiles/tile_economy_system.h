#pragma once

#include <cstdint>
#include <optional>

#include "game/player/tiles/tile_economy.h"

namespace velmora {

class ArenaLeague;
class Mine;
enum class OverworldObject : int32_t;

// Finds a structure's economy, and lets the rules of its arena league override it.
namespace TileEconomySystem {

// A kind that has none is logged and gets the gold mine's.
const ITileEconomy& GetTileEconomy(OverworldObject tileType);

// The economy and the league are looked up when they are not given.
TileEnergyInfo GetEnergyInfoForMine(const Mine& mine, const ITileEconomy* economy = nullptr,
                                    const ArenaLeague* league = nullptr);
float GetMinePowerRequirement(const Mine& mine, std::optional<int32_t> overrideLevel = std::nullopt,
                              const ITileEconomy* economy = nullptr, const ArenaLeague* league = nullptr);

float CalculateRequiredPower(int32_t level, const PowerRequirement& powerRequirement);
TileEnergyInfo CalculateEnergyInfo(float costPerLevel, int32_t level);

}  // namespace TileEconomySystem

}  // namespace velmora
