/*
 * Builds, copies, searches and serialises battle records. The two Fields lists decide which
 * members reach the stored text, and LeanText writes a reduced copy through the same list. The
 * lookups treat a missing entry as an ordinary answer and return an empty result.
 */
#include "game/battle/records/battle_data.h"

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "game/data/heroes/character_data.h"

namespace velmora {

// Giving hero data is what turns spawning on; the shorter constructor leaves shouldSpawnCharacter
// false.
HexData::HexData(int32_t col, int32_t row, TileType type, int32_t appearInLevel, BattleSide spawnedCharacterSide,
                 const CustomSinglePartyMemberDefinition& spawnedCharacterData)
    : row(row),
      col(col),
      type(type),
      appearInLevel(appearInLevel),
      shouldSpawnCharacter(true),
      spawnedCharacterSide(spawnedCharacterSide),
      spawnedCharacterData(spawnedCharacterData) {}

void HexData::Fields(Archive& a) {
  a("row", row);
  a("col", col);
  a("type", type);
  a("appearInLevel", appearInLevel);
  a("shouldSpawnCharacter", shouldSpawnCharacter);
  a("spawnedCharacterSide", spawnedCharacterSide);
  a("spawnedCharacterData", spawnedCharacterData);
}

// One argument sets all three switches. They are not stored, so a record read from text has them
// all false.
BattleData::BattleData(int32_t mapId, BattleScenery scenery, int32_t width, int32_t height, bool enableRandoms)
    : mapId(mapId),
      scenery(scenery),
      mapWidth(width),
      mapHeight(height),
      disableCritical(!enableRandoms),
      disableQuick(!enableRandoms),
      disableMiss(!enableRandoms) {}

// HasIndex turns away both -1 and an index past the end. The pointer leads into actions and
// dangles once that vector reallocates.
const BattleActionData* BattleData::CurrActionData() const {
  return HasIndex(actions, actionsIndex) ? &actions[actionsIndex] : nullptr;
}

// The orders are copied by value, so clearing their hero states leaves this record whole.
std::string BattleData::LeanText() const {
  BattleData lean(*this);
  for (BattleActionData& order : lean.actions) {
    order.attackerHeroesFull.clear();
    order.defenderHeroesFull.clear();
  }
  return ToJson(lean);
}

// Levels add up: at level 3, cells marked 0 to 3 count and one marked 4 does not.
int32_t BattleData::CountHexesOfType(TileType type, int32_t level) const {
  return Count(specialHexes, [&](const HexData& hex) { return hex.type == type && hex.appearInLevel <= level; });
}

void BattleData::Fields(Archive& a) {
  a("mapId", mapId);
  a("tileLocation", tileLocation);
  a("tileLevel", tileLevel);
  a("scenery", scenery);
  a("mapWidth", mapWidth);
  a("mapHeight", mapHeight);
  a("enemyHeroes", enemyHeroes);
  a("enemyStartPositions", enemyStartPositions);
  a("playerHeroes", playerHeroes);
  a("playerStartPositions", playerStartPositions);
  a("specialHexes", specialHexes);
  a("actions", actions);
  a("actionRandomResults", actionRandomResults);
  a("actionValueResults", actionValueResults);
  a("battleRules", battleRules);
  a("engineVersion", engineVersion);
  a("internalName", internalName);
}

// The qualified name is needed because this member hides the free Find.
Ref<BattleData> BattleMapsData::Find(int32_t mapId) const {
  return velmora::Find(maps, [&](const Ref<BattleData>& map) { return map->mapId == mapId; });
}

}  // namespace velmora
