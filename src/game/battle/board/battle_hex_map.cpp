/*
 * Builds the battle board and answers questions of place on it: neighbours, ranges, lines,
 * directions and step counts. The cells are made first and then linked into an adjacency table,
 * which the neighbour and straight-line queries walk; a stored board adds its special cells on
 * top. Kinds and occupants must be changed through SetTileType and SetCharacterOnTile, since these
 * also reset the shortest paths that GetStepsCount relies on.
 */
#include "game/battle/board/battle_hex_map.h"

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "game/battle/board/battle_hex_data_provider.h"
#include "game/battle/records/battle_data.h"
#include "game/heroes/character.h"

namespace velmora {

BattleHexMap::BattleHexMap(int32_t width, int32_t height) : width(width), height(height) {
  const auto& provider = ProjectServicesLocator::Locate<IBattleHexDataProvider>();
  // Filled column by column, because IndexOf and FindHex compute a cell's place as col * height +
  // row.
  for (int32_t col = 0; col < width; ++col) {
    for (int32_t row = 0; row < height; ++row) {
      allHexes.push_back(cells.emplace_back(MakeRef<BattleHex>(OffsetCoord{col, row}, provider)).Get());
    }
  }
  // A second pass, since FindCube can only return cells that already exist.
  for (const BattleHex* hex : allHexes) {
    auto& neighbours = adjacency.emplace_back();
    for (int32_t direction = 0; direction < DIRECTIONS; ++direction)
      neighbours[direction] = FindCube(hex->Neighbor(direction));
  }
}

BattleHexMap::BattleHexMap(const BattleData& data, int32_t battleLevel) : BattleHexMap(data.mapWidth, data.mapHeight) {
  for (const HexData& special : data.specialHexes) {
    // A 0 on either side shows the cell at once. At battle level 3 an entry for level 5 is left
    // out, while one for level 3 is kept.
    const bool comesLater = battleLevel != 0 && special.appearInLevel != 0 && battleLevel < special.appearInLevel;
    if (!comesLater) AddSpecialHex(special);
  }
}

void BattleHexMap::AddSpecialHex(const HexData& special) {
  BattleHex& hex = GetHexByCoord({special.col, special.row});
  SetTileType(hex, special.type);
  if (!special.shouldSpawnCharacter) return;

  // Of several entries for one cell the last holds, which is how a board upgrades its defences by level.
  for (auto& side : specialSpawnedCharacters) RemoveFirst(side, hex.GetCharacter());
  const auto& kind = special.spawnedCharacterData;
  const auto hero = MakeRef<Character>(kind.characterId, kind.level, nullptr, kind.rank, kind.ascensionLevel);
  hero->AutoSpendPoints();
  // The cell holds only a weak reference, so this list keeps the hero alive.
  specialSpawnedCharacters.at(static_cast<size_t>(special.spawnedCharacterSide)).push_back(hero);
  SetCharacterOnTile(hex, hero.Get());
}

HexLib::Layout BattleHexMap::GetLayout() {
  return {HexLib::Layout::FLAT, {HEX_POINT_OFFSET_X, -HEX_POINT_OFFSET_Y}, {0, 0}};
}

BattleHex* BattleHexMap::FindHex(const OffsetCoord& coord) const {
  const bool isOnBoard = coord.col >= 0 && coord.col < width && coord.row >= 0 && coord.row < height;
  // On a board 9 high, column 2 and row 3 give index 21. Both axes are checked, since row 9 would
  // otherwise land in the next column.
  return isOnBoard ? allHexes[coord.col * height + coord.row] : nullptr;
}

BattleHex* BattleHexMap::FindCube(const Hex& cube) const {
  return FindHex(OffsetCoord::QoffsetFromCube(cube, OffsetCoord::ODD));
}

BattleHex& BattleHexMap::GetHexByCoord(const OffsetCoord& coord) const {
  BattleHex* hex = FindHex(coord);
  if (!hex) throw std::out_of_range("The battle board has no cell " + coord.ToString());
  return *hex;
}

void BattleHexMap::SetTileType(BattleHex& hex, TileType type) {
  hex.SetType(type);
  shortestPaths.Reset();
}

void BattleHexMap::SetCharacterOnTile(BattleHex& hex, Character* character) {
  hex.character = character;
  // Only the new hero's mapPosition is updated; one that is replaced or removed keeps its old
  // value.
  if (character) character->mapPosition = &hex;
  shortestPaths.ResetOccupied();
}

const std::vector<Ref<Character>>& BattleHexMap::SpecialSpawnedCharacters(BattleSide battleSide) const {
  return specialSpawnedCharacters.at(static_cast<size_t>(battleSide));
}

BattleHexes BattleHexMap::GetNeighbors(const BattleHex& position, bool allowOccuiped) const {
  return Where(Adjacent(position),
               [&](const BattleHex* hex) { return hex && (allowOccuiped || hex->IsAvailableForStanding()); });
}

BattleHexes BattleHexMap::GetRange(const BattleHex& hex, int32_t range) const {
  // Equal limits make IsInRange skip its lower bound, which gives the full disc.
  return GetRange(hex, AbilityRange{range, range});
}

BattleHexes BattleHexMap::GetRange(const BattleHex& hex, const AbilityRange& abilityRange) const {
  return Where(allHexes, [&](const BattleHex* other) { return IsInRange(hex, *other, abilityRange); });
}

bool BattleHexMap::IsInRange(const BattleHex& from, const BattleHex& to, const AbilityRange& abilityRange) {
  const int32_t distance = from.Distance(to);
  // Limits 1 and 3 accept distances 2 and 3; limits 2 and 2 accept 0 to 2.
  return distance <= abilityRange.max && (abilityRange.min == abilityRange.max || distance > abilityRange.min);
}

BattleHexes BattleHexMap::GetStraightRange(const BattleHex& fromPosition, int32_t currDir, int32_t length,
                                           bool shouldIncludeNearest) const {
  BattleHexes line;
  // The checked access throws on a direction outside the table, NO_DIRECTION included, so the
  // later steps can index unchecked.
  BattleHex* hex = Adjacent(fromPosition).at(currDir);
  for (int32_t step = 1; hex && step <= length; ++step, hex = Adjacent(*hex)[currDir]) {
    if (step > 1 || shouldIncludeNearest) line.push_back(hex);
  }
  return line;
}

BattleHexes BattleHexMap::GetLineOfSight(const BattleHex& a, const BattleHex& b) const {
  BattleHexes line;
  for (const Hex& cube : FractionalHex::HexLinedraw(a, b)) {
    if (BattleHex* hex = FindCube(cube)) line.push_back(hex);
  }
  return line;
}

int32_t BattleHexMap::FindDir(const BattleHex& fromPosition, const BattleHex& toPosition) const {
  // Along an edge the line may leave the board, so the cell before the target need not be one of its cells.
  const std::vector<Hex> line = FractionalHex::HexLinedraw(fromPosition, toPosition);
  // From a cell to itself the line has one cell, whose neighbours never include the target, so the
  // search ends in NO_DIRECTION.
  const Hex reference = line.size() > 1 ? line[line.size() - 2] : line.front();
  for (int32_t direction = 0; direction < DIRECTIONS; ++direction) {
    if (reference.Neighbor(direction) == toPosition) return direction;
  }
  VortisanLogger::LogWarning("Could not find direction between two hexes");
  return NO_DIRECTION;
}

BattleHex* BattleHexMap::GetClosestEmptyHexInDirection(BattleHex& source, int32_t direction, int32_t distance) const {
  // Zero steps return the source itself, occupied or not.
  if (distance <= 0) return &source;
  BattleHex* reached = nullptr;
  for (BattleHex* hex : GetStraightRange(source, direction, distance, true)) {
    // Stops at the first cell that cannot be stood on: with free, free, occupied, free and a
    // distance of 4, the second cell is returned.
    if (!hex->IsAvailableForStanding()) break;
    reached = hex;
  }
  return reached;
}

BattleHex* BattleHexMap::FindFreeHexNear(const BattleHex& hex) const {
  const BattleHexes free = Where(allHexes, &BattleHex::IsAvailableForStanding);
  // If the given cell is free itself, it wins with distance 0.
  return free.empty() ? nullptr : MinBy(free, [&](const BattleHex* other) { return hex.Distance(*other); });
}

int32_t BattleHexMap::GetStepsCount(const BattleHex& from, const BattleHex& to, PathConstraints constraints) const {
  return shortestPaths.ComputeIfNeeded(from, to, constraints);
}

}  // namespace velmora
