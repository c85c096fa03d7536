/*
 * Works out what producing structures yield, hold, cost to upgrade and how long they lock, by
 * level. Gold mines read one row of a table per call, while arena structures compute everything
 * from shared constants. The base class answers power and energy from the difficulty handed over
 * at construction, so the kinds differ there only by that value. The arena upgrade price also
 * depends on the league of the map.
 */
#include "game/player/tiles/tile_economy.h"

#include <cmath>

#include "core/di/project_services_locator.h"
#include "core/math/mathf.h"
#include "game/arena/arena_league.h"
#include "game/arena/i_arena_manager.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/data_loader.h"
#include "game/player/tiles/tile_economy_system.h"

namespace velmora {

namespace {

namespace Mines = GameConsts::Tiles::Mines;
namespace Difficulty = Mines::PowerRequirement::Difficulty;
namespace LevelMultiplier = Mines::PowerRequirement::LevelMultiplier;
using TileEconomySystem::CalculateEnergyInfo;

constexpr int32_t GOLD_MINE_LOCK_MINUTES = 2;

constexpr TileDifficulty GOLD_MINE_DIFFICULTY{.levelMultiplier = LevelMultiplier::GOLD_MINE,
                                              .difficulty = Difficulty::GOLD_MINE,
                                              .energyCostPerLevel = Mines::GOLDEN_VALE_ENERGY_COST_PER_LEVEL};

// Rounds to the nearest multiple of the step: 1260 with step 100 becomes 12.6, then 13, then 1300.
int32_t RoundToStep(float value, int32_t step) { return RoundToInt(value / static_cast<float>(step)) * step; }

}  // namespace

PowerRequirement ITileEconomy::PowerInfo() const {
  return {.exp = Mines::PowerRequirement::EXP,
          .levelMultiplier = difficulty.levelMultiplier,
          .basePower = Mines::PowerRequirement::BASE,
          .powerDifficulty = difficulty.difficulty};
}

TileEnergyInfo ITileEconomy::EnergyInfo(int32_t level) const {
  return CalculateEnergyInfo(difficulty.energyCostPerLevel, level);
}

MineEconomy::MineEconomy() : ITileEconomy(GOLD_MINE_DIFFICULTY) {}

// Filling the optional is what switches At away from the loaded content, even if the map is empty.
MineEconomy::MineEconomy(std::map<int32_t, UpgradeMineEconomyData> levels)
    : ITileEconomy(GOLD_MINE_DIFFICULTY), levels(std::move(levels)) {}

std::optional<UpgradeMineEconomyData> MineEconomy::GetMineEconomyData(int32_t mineLevel) {
  const auto& levels = DataLoader::GetUpgradeMineEconomyStaticDatas();
  const auto found = levels.find(mineLevel);
  return found != levels.end() ? std::optional(found->second) : std::nullopt;
}

// A table given at construction is final: a level it lacks yields a row of zeros and does not fall
// back to the loaded content.
UpgradeMineEconomyData MineEconomy::At(int32_t level) const {
  if (!levels) return GetMineEconomyData(level).value_or(UpgradeMineEconomyData{});
  const auto found = levels->find(level);
  return found != levels->end() ? found->second : UpgradeMineEconomyData{};
}

// goldPerMinute is a float, so the division keeps its fraction: 30 per minute over 90 seconds
// gives 0.5 * 90 = 45. The result is not capped by MaxToCollect.
float MineEconomy::ValueToCollect(int32_t level, float seconds) const { return At(level).goldPerMinute / 60 * seconds; }

int32_t MineEconomy::MaxToCollect(int32_t level) const { return At(level).maxGold; }

int32_t MineEconomy::CostPerUpgrade(int32_t, int32_t level) const { return At(level).upgradeCost; }

TileLocksInfo MineEconomy::LocksInfo(int32_t) const { return {.minutes = GOLD_MINE_LOCK_MINUTES}; }

float ArenaStructureEconomy::ValueToCollect(int32_t level, float seconds) const {
  return std::pow(static_cast<float>(level), Mines::ARENA_FOREST_TOWER_TROPHIES_PER_SECOND_EXP) *
         Mines::ARENA_FOREST_TOWER_TROPHIES_PER_SECOND_BASE * seconds;
}

// The cap is the yield over a fixed span of seconds, so a change to the rate formula moves it too.
// Rounding to hundreds turns a yield of 40 into 0.
int32_t ArenaStructureEconomy::MaxToCollect(int32_t level) const {
  return RoundToStep(ValueToCollect(level, Mines::ARENA_FOREST_TOWER_TROPHIES_SECONDS_FOR_MAX_CALC), 100);
}

// Without a league the tier is 0, and the + 1 keeps the price from dropping to nothing. Level 3 at
// tier 2 costs 3 * 3 * 3 = 27 times the base.
int32_t ArenaStructureEconomy::CostPerUpgrade(int32_t mapId, int32_t level) const {
  const Ref<ArenaLeague> league = ProjectServicesLocator::Locate<IArenaManager>().GetLeague(mapId);
  const int32_t tier = league ? league->CurrentPlayerTier() : 0;
  return level * level * (tier + 1) * Mines::ARENA_FOREST_TOWER_UPGRADE_COST_BASE;
}

TileLocksInfo ArenaStructureEconomy::LocksInfo(int32_t level) const {
  constexpr int32_t PER_LEVEL = Mines::ARENA_FOREST_TOWER_LOCK_MINUTES_PER_LEVEL;
  const int32_t minutes = Mines::ARENA_FOREST_TOWER_LOCK_MINUTES_BASE + level * PER_LEVEL;
  // The values are positional and must follow the field order of TileLocksInfo. The bonus is taken
  // from the next level's lock time, minutes + PER_LEVEL.
  return {minutes, PER_LEVEL,
          RoundToInt(static_cast<float>(minutes + PER_LEVEL) * Mines::ARENA_FOREST_TOWER_UPGRADE_LOCK_MULTIPLIER)};
}

}  // namespace velmora
