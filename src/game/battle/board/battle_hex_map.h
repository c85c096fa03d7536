#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/hex/layout.h"
#include "core/ownership/ref.h"
#include "game/battle/board/battle_hex.h"
#include "game/battle/board/battle_map_config.h"
#include "game/battle/board/battle_side.h"
#include "game/battle/board/shortest_paths.h"

namespace velmora {

struct AbilityRange;
struct BattleData;
struct HexData;

// The board of one battle: flat-topped hexes whose odd columns sit half a cell lower.
//
// Directions run anticlockwise from 0, down and to the right; 2 is straight up and 5 straight down.
class BattleHexMap {
 public:
  static constexpr int32_t MAP_WIDTH = 7;
  static constexpr int32_t MAP_HEIGHT = 9;
  static constexpr float HEX_POINT_OFFSET_X = 0.8f;
  static constexpr float HEX_POINT_OFFSET_Y = 0.79f;
  static constexpr int32_t DIRECTIONS = Hex::DIRECTION_COUNT;
  static constexpr int32_t NO_DIRECTION = -1;

  // Open ground.
  BattleHexMap(int32_t width, int32_t height);
  // A generated board, which can always be crossed from corner to corner. The gaps of the configuration are filled
  // from the default one. A tower or reward that finds no free cell is left off.
  BattleHexMap(const BattleMapConfig& mapConfig, std::span<const Ref<PlayerReward>> rewardsToSprinkle);
  // A stored board, with the special cells that have appeared by that level; level 0 shows them all.
  BattleHexMap(const BattleData& data, int32_t battleLevel);
  BattleHexMap(const BattleHexMap&) = delete;
  BattleHexMap& operator=(const BattleHexMap&) = delete;

  static BattleMapConfig DefaultMapConfig();
  // From cells to the points of the battle scene.
  static HexLib::Layout GetLayout();

  int32_t Width() const { return width; }
  int32_t Height() const { return height; }
  // Empty unless the board was generated.
  const std::optional<BattleMapConfig>& MapConfig() const { return mapConfig; }
  // Column by column, each from the top.
  const BattleHexes& AllHexes() const { return allHexes; }
  size_t IndexOf(const BattleHex& hex) const { return hex.Col() * height + hex.Row(); }
  // Null off the board.
  BattleHex* FindHex(const OffsetCoord& coord) const;
  // Throws std::out_of_range off the board.
  BattleHex& GetHexByCoord(const OffsetCoord& coord) const;

  void SetTileType(BattleHex& hex, TileType type);
  // Null empties the cell. The hero's former cell is the caller's to empty.
  void SetCharacterOnTile(BattleHex& hex, Character* character);
  // The heroes that a stored board brings along, already on their cells.
  const std::vector<Ref<Character>>& SpecialSpawnedCharacters(BattleSide battleSide) const;

  // By direction; null where the board ends.
  const std::array<BattleHex*, DIRECTIONS>& Adjacent(const BattleHex& hex) const { return adjacency[IndexOf(hex)]; }
  // Without `allowOccuiped`, only the cells that a hero could stand on.
  BattleHexes GetNeighbors(const BattleHex& position, bool allowOccuiped) const;
  // The disc around a cell, the cell included.
  BattleHexes GetRange(const BattleHex& hex, int32_t range) const;
  // The cells beyond `min` and up to `max`; the whole disc when the two are equal.
  BattleHexes GetRange(const BattleHex& hex, const AbilityRange& abilityRange) const;
  static bool IsInRange(const BattleHex& from, const BattleHex& to, const AbilityRange& abilityRange);
  // Runs through blocks and heroes, up to the edge of the board.
  BattleHexes GetStraightRange(const BattleHex& fromPosition, int32_t currDir, int32_t length,
                               bool shouldIncludeNearest) const;
  // Both ends included.
  BattleHexes GetLineOfSight(const BattleHex& a, const BattleHex& b) const;
  // The direction in which the line of sight enters `toPosition`; NO_DIRECTION from a cell to itself.
  int32_t FindDir(const BattleHex& fromPosition, const BattleHex& toPosition) const;
  static int32_t GetDownLeftDirection(int32_t forward) { return (forward + 2) % DIRECTIONS; }
  static int32_t GetDownRightDirection(int32_t forward) { return (forward + 4) % DIRECTIONS; }
  // The last free cell within `distance` steps; null when the first step is refused.
  BattleHex* GetClosestEmptyHexInDirection(BattleHex& source, int32_t direction, int32_t distance) const;
  // The nearest cell that a hero could stand on; null on a full board.
  BattleHex* FindFreeHexNear(const BattleHex& hex) const;
  // See ShortestPaths.
  int32_t GetStepsCount(const BattleHex& from, const BattleHex& to, PathConstraints constraints = {}) const;

 private:
  BattleHex* FindCube(const Hex& cube) const;
  void AddSpecialHex(const HexData& special);

  void GenerateRandomTiles(const BattleMapConfig::RandomTilesConfig& config);
  void ScatterPatch(const BattleMapConfig::RandomTilesConfig& config);
  void GenerateGuaranteedTiles(const BattleMapConfig::GuaranteedTilesConfig& config);
  void GenerateRewards(std::span<const Ref<PlayerReward>> rewards);
  BattleHex* RandomPositionForObject(int32_t minHeight, int32_t maxHeight) const;
  void ClearHexes();

  int32_t width;
  int32_t height;
  std::optional<BattleMapConfig> mapConfig;
  std::vector<Ref<BattleHex>> cells;
  BattleHexes allHexes;
  std::vector<std::array<BattleHex*, DIRECTIONS>> adjacency;
  std::array<std::vector<Ref<Character>>, 2> specialSpawnedCharacters;
  mutable ShortestPaths shortestPaths{*this};
};

}  // namespace velmora
