/*
 * Picks the economy for a kind of tile and computes the power and energy needed to attack a mine.
 * Both mine queries consult the rules of the league's running cycle before the economy, except
 * that the power of an offline mine comes straight from the gold mine table. The two calculation
 * functions keep no state and serve league rules and economies alike, so a change to them affects
 * both.
 */
#include "game/player/tiles/tile_economy_system.h"

#include <cmath>

#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "game/arena/arena_league.h"
#include "game/arena/i_arena_manager.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/arena/leagues/league_system.h"
#include "game/data/consts/tile_consts.h"
#include "game/progress/mines/mine.h"

namespace velmora::TileEconomySystem {

namespace {

// The rules of the running cycle of the mine's league, when there are any.
Ref<LeagueSystem> LeagueRulesFor(const Mine& mine, const ArenaLeague* league) {
  // Declared outside the block because it owns the league that the raw pointer refers to until the
  // function returns. A missing arena manager, league, data or cycle leads to a null result.
  Ref<ArenaLeague> found;
  if (!league) {
    auto* arena = ProjectServicesLocator::TryLocate<IArenaManager>();
    if (arena) found = arena->GetLeague(mine.Location().mapID);
    league = found.Get();
  }
  return league && league->data && league->data->cycle ? league->data->cycle->leagueSystem : nullptr;
}

}  // namespace

const ITileEconomy& GetTileEconomy(OverworldObject tileType) {
  namespace Mines = GameConsts::Tiles::Mines;
  namespace Difficulty = Mines::PowerRequirement::Difficulty;
  namespace LevelMultiplier = Mines::PowerRequirement::LevelMultiplier;
  // These statics are built once, on the first call, and live until the program ends, so the
  // returned references stay valid. The gold mine holds no table of its own and asks the loaded
  // content on each query.
  static const MineEconomy goldMine;
  static const ArenaStructureEconomy tower(
      {LevelMultiplier::FOREST_ARENA, Difficulty::FOREST_ARENA, Mines::FOREST_ARENA_ENERGY_COST_PER_LEVEL});
  static const ArenaStructureEconomy ship(
      {LevelMultiplier::MIDLAND_PITS, Difficulty::MIDLAND_PITS, Mines::MIDLAND_PITS_ENERGY_COST_PER_LEVEL});
  static const ArenaStructureEconomy camp(
      {LevelMultiplier::OASIS_CAMP, Difficulty::OASIS_CAMP, Mines::OASIS_CAMP_ENERGY_COST_PER_LEVEL});
  static const ArenaStructureEconomy pump(
      {LevelMultiplier::IRON_TOURNEY, Difficulty::IRON_TOURNEY_PUMP, Mines::IRON_TOURNEY_PUMP_ENERGY_COST_PER_LEVEL});
  switch (tileType) {
    case OverworldObject::MineGold:
    case OverworldObject::MineGoldBig:
      return goldMine;
    case OverworldObject::ForestArenaTower:
      return tower;
    case OverworldObject::MidlandPitsShip:
      return ship;
    case OverworldObject::OasisCamp:
      return camp;
    case OverworldObject::IronTourneyMine:
      return pump;
    default:
      VortisanLogger::LogError(Format("Missing economy for tile type: {0}, defaulting to gold", ToString(tileType)));
      return goldMine;
  }
}

TileEnergyInfo GetEnergyInfoForMine(const Mine& mine, const ITileEconomy* economy, const ArenaLeague* league) {
  const Ref<LeagueSystem> rules = LeagueRulesFor(mine, league);
  // A league rate of zero or less counts as not set, and the economy's rate applies.
  if (rules && rules->energyCostPerLevel > 0) return CalculateEnergyInfo(rules->energyCostPerLevel, mine.Level());
  return (economy ? *economy : GetTileEconomy(mine.MineType())).EnergyInfo(mine.Level());
}

float GetMinePowerRequirement(const Mine& mine, std::optional<int32_t> overrideLevel, const ITileEconomy* economy,
                              const ArenaLeague* league) {
  // Both an empty override and -1 mean the mine's own level; other values, 0 included, are used as
  // given.
  const int32_t level = overrideLevel.value_or(-1) == -1 ? mine.Level() : *overrideLevel;
  // The economy and league arguments have no effect on an offline mine. A level without a row
  // requires 0 power.
  if (!mine.IsOnlineMine()) {
    const auto record = MineEconomy::GetMineEconomyData(level);
    return record ? static_cast<float>(record->powerRequired) : 0;
  }
  if (const Ref<LeagueSystem> rules = LeagueRulesFor(mine, league)) {
    // Once league rules exist they decide alone: without a power requirement the answer is 0, and
    // the economy is not asked.
    return rules->powerRequirement ? CalculateRequiredPower(level, *rules->powerRequirement) : 0;
  }
  return CalculateRequiredPower(level, (economy ? *economy : GetTileEconomy(mine.MineType())).PowerInfo());
}

float CalculateRequiredPower(int32_t level, const PowerRequirement& powerRequirement) {
  // The exponent applies to multiplier times level, not to the level alone. With multiplier 2,
  // level 3, exponent 2, base 10 and difficulty 1.5, growth is 36 and the result 540. The floor
  // comes last, so a fraction is dropped just once.
  const double growth =
      std::pow(double{powerRequirement.levelMultiplier * static_cast<float>(level)}, double{powerRequirement.exp});
  return static_cast<float>(std::floor(growth * powerRequirement.basePower * powerRequirement.powerDifficulty));
}

TileEnergyInfo CalculateEnergyInfo(float costPerLevel, int32_t level) {
  // Each level's cost is rounded up by itself, and the increase is the difference of the rounded
  // costs, so cost plus increase matches the next level's cost. At 1.5 per level, level 1 costs 2
  // with an increase of 1, and level 2 costs 3 with an increase of 2.
  const auto costAt = [&](int32_t atLevel) { return CeilToInt(static_cast<float>(atLevel) * costPerLevel); };
  return {costAt(level), costAt(level + 1) - costAt(level)};
}

}  // namespace velmora::TileEconomySystem
