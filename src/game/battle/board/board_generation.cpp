/*
 * Fills a new board with terrain and rewards. The constructor completes a copy of the
 * configuration from the defaults, then scatters random patches, places the guaranteed tiles and
 * lays out the rewards. The order matters: a failed random layout sets the whole board back to
 * Standard, which would wipe guaranteed tiles placed earlier. Both terrain steps test that the
 * last cell can still be reached from the first.
 */
#include "game/battle/board/battle_hex_map.h"

#include "core/math/mathf.h"
#include "core/random/random_picks.h"
#include "game/data/consts/battle_consts.h"
#include "game/player/economy/gold_system.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

namespace {

// The rows at either end that are kept clear for the armies.
constexpr int32_t CLEAR_ROWS = 2;
constexpr int32_t MAX_PATCH_SIZE = 4;
// A configuration that never leaves a way across gets open ground.
constexpr int32_t MAX_LAYOUT_ATTEMPTS = 100;

// A maximum below the minimum is raised to it, so 3 and 0 ask for the range 3 to 3.
int32_t RandomCount(int32_t min, int32_t max) { return GameRandom::NextIntInRange(min, std::max(min, max)); }

}  // namespace

BattleHexMap::BattleHexMap(const BattleMapConfig& config, std::span<const Ref<PlayerReward>> rewardsToSprinkle)
    : BattleHexMap(config.width >= 1 ? config.width : MAP_WIDTH, config.height >= 1 ? config.height : MAP_HEIGHT) {
  // The board remembers the configuration as it was given; the defaults go only into the local
  // copy.
  mapConfig = config;
  BattleMapConfig complete = config;
  complete.ApplyToUninitialized(DefaultMapConfig());
  GenerateRandomTiles(complete.randomTilesConfig);
  GenerateGuaranteedTiles(complete.guaranteedTilesConfig);
  GenerateRewards(rewardsToSprinkle);
}

BattleMapConfig BattleHexMap::DefaultMapConfig() { return GameConsts::BattleMap::DEFAULT_MAP_CONFIG(); }

void BattleHexMap::GenerateRandomTiles(const BattleMapConfig::RandomTilesConfig& config) {
  // With four rows or fewer nothing lies between the clear rows: height 4 would make the last
  // usable row 1, before the first, 2.
  if (height <= 2 * CLEAR_ROWS || config.randomTileConfigs.empty()) return;
  for (int32_t attempt = 0; attempt < MAX_LAYOUT_ATTEMPTS; ++attempt) {
    for (int32_t patches = RandomCount(config.minRandomTiles, config.maxRandomTiles); patches > 0; --patches)
      ScatterPatch(config);
    if (GetStepsCount(*allHexes.front(), *allHexes.back()) != ShortestPaths::UNREACHABLE) return;
    ClearHexes();
  }
}

void BattleHexMap::ScatterPatch(const BattleMapConfig::RandomTilesConfig& config) {
  const int32_t lastRow = height - 1 - CLEAR_ROWS;
  const int32_t size = GameRandom::NextIntInRange(1, MAX_PATCH_SIZE);
  int32_t row = GameRandom::NextIntInRange(CLEAR_ROWS, lastRow);
  int32_t col = GameRandom::NextIntInRange(0, width - 1);
  const auto weights = Select(config.randomTileConfigs, &BattleMapConfig::RandomTileConfig::weight);
  const TileType type = config.randomTileConfigs.at(GoldSystem::GetRandomIndexByWeights(weights)).type;
  SetTileType(GetHexByCoord({col, row}), type);
  // The first cell is already set, so the walk starts at 1. A step may stay put or return to a
  // covered cell, so a size of 4 covers one to four cells.
  for (int32_t placed = 1; placed < size; ++placed) {
    row = Clamp(row + GameRandom::NextIntInRange(-1, 1), CLEAR_ROWS, lastRow);
    col = Clamp(col + GameRandom::NextIntInRange(-1, 1), 0, width - 1);
    SetTileType(GetHexByCoord({col, row}), type);
  }
}

void BattleHexMap::GenerateGuaranteedTiles(const BattleMapConfig::GuaranteedTilesConfig& config) {
  for (const auto& tile : config.guaranteedTiles) {
    for (int32_t count = RandomCount(tile.minTiles, tile.maxTiles); count > 0; --count) {
      // The band is centred on the middle row: height 9 gives rows 2 to 6.
      BattleHex* hex = RandomPositionForObject(height / 2 - 2, height / 2 + 2);
      if (!hex) break;
      SetTileType(*hex, tile.type);
      // A tile that closes the way across is turned back to Standard. It still uses up its turn,
      // so fewer tiles than the drawn count may remain.
      if (hex->IsBlocked() && GetStepsCount(*allHexes.front(), *allHexes.back()) == ShortestPaths::UNREACHABLE) {
        SetTileType(*hex, TileType::Standard);
      }
    }
  }
}

void BattleHexMap::GenerateRewards(std::span<const Ref<PlayerReward>> rewards) {
  for (const Ref<PlayerReward>& reward : rewards) {
    if (reward->amount < 1) continue;
    // Rewards keep nearer the middle than guaranteed tiles: rows 3 to 5 for height 9. One that
    // finds no free cell is left out.
    if (BattleHex* hex = RandomPositionForObject(height / 2 - 1, height / 2 + 1)) hex->reward = reward;
  }
}

BattleHex* BattleHexMap::RandomPositionForObject(int32_t minHeight, int32_t maxHeight) const {
  // Requiring a route from the first cell keeps objects out of pockets that blocked tiles close
  // off.
  const BattleHexes free = Where(allHexes, [&](const BattleHex* hex) {
    return hex->Row() >= minHeight && hex->Row() <= maxHeight && hex->IsAvailableForObjectPlacement() &&
           GetStepsCount(*allHexes.front(), *hex) != ShortestPaths::UNREACHABLE;
  });
  return free.empty() ? nullptr : RandomElement(free);
}

void BattleHexMap::ClearHexes() {
  for (BattleHex* hex : allHexes) SetTileType(*hex, TileType::Standard);
}

}  // namespace velmora
