/*
 * Decides whether a battle record fits the game's tables before anything is built from it.
 * CheckBattleRecord tests the board first, then each side's heroes, the scenery, the rules and the
 * aim of the orders, and stops at the first failure with its reason. The later steps lean on the
 * earlier ones: cells are compared with a board size that has already been bounded.
 */
#include "game/battle/records/battle_record_check.h"

#include "core/collections/list_functions.h"
#include "core/text/version.h"
#include "game/battle/effects/character_battle_status_data.h"
#include "game/battle/records/battle_data.h"
#include "game/data/abilities/ability_base_data.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/progression/character_progression_config.h"
#include "game/heroes/character.h"

namespace velmora {

namespace {

// Far beyond anything that the game makes, yet small enough for every table and loop that these numbers feed.
constexpr int32_t MAX_BOARD_SIDE = 20;
constexpr int32_t MAX_POSITION = 99;
// Bounds hero levels as well as upgrade levels; the former start at 1, the latter at 0.
constexpr int32_t MAX_UPGRADE_LEVEL = 1000;
constexpr int32_t MAX_RULES = 1000;

bool IsWithin(int32_t value, int32_t min, int32_t max) { return value >= min && value <= max; }

bool IsUpgradeLevel(int32_t level) { return IsWithin(level, 0, MAX_UPGRADE_LEVEL); }

// Cells count from 0, so a board 7 wide and 6 high takes columns 0 to 6 and rows 0 to 5.
bool IsOnBoard(const BattleData& record, const OffsetCoord& cell) {
  return IsWithin(cell.col, 0, record.mapWidth - 1) && IsWithin(cell.row, 0, record.mapHeight - 1);
}

// Rank counts from 1 and may equal the number of rank configs, while the ascension level is a
// plain index from 0 and must stay below its table's size.
bool IsKnownHero(int32_t baseId, int32_t level, int32_t rank, int32_t ascensionLevel) {
  return DataLoader::GetCharactersBaseDataByID(baseId)->IsSupported() && IsWithin(level, 1, MAX_UPGRADE_LEVEL) &&
         IsWithin(rank, 1, Count(CharacterProgressionConfig::RankConfigs())) &&
         HasIndex(CharacterProgressionConfig::AscensionConfigs(), ascensionLevel);
}

bool IsSoundAbility(const Ref<AbilityData>& ability) {
  if (!ability) return false;
  const auto definition = DataLoader::LoadAbilityData().GetAbilityBaseData(ability->baseId);
  // A variable with no entry in varsLevels passes. One with an entry must point at an existing
  // level of that variable.
  const auto hasVarLevel = [&](const AbilityVarData& var) {
    return !HasIndex(ability->varsLevels, var.id) || HasIndex(var.levels, ability->varsLevels[var.id]);
  };
  const std::array levels = {ability->damageLevel,         ability->cooldownLevel,     ability->accuracyLevel,
                             ability->criticalChanceLevel, ability->battleStatusLevel, ability->retaliatePowerLevel};
  // A range table of 3 entries allows levels 0 to 2. The max keeps level 0 valid for an empty
  // table, where the upper bound would otherwise be -1. repeatLevel may equal its maximum.
  return definition->id != AbilityBaseData::UNSUPPORTED_ABILITY && All(levels, IsUpgradeLevel) &&
         IsWithin(ability->rangeLevel, 0, std::max(Count(definition->range) - 1, 0)) &&
         IsWithin(ability->repeatLevel, 0, definition->repeat.maxLevel) && All(definition->varsData, hasVarLevel);
}

bool IsSoundSpecialHex(const BattleData& record, const HexData& hex) {
  if (!IsOnBoard(record, {hex.col, hex.row}) || !Contains(EnumValues<TileType>(), hex.type)) return false;
  const auto& kind = hex.spawnedCharacterData;
  // The hero's data counts only if the cell spawns one. An ordinary cell keeps the default level 0
  // and rank 0, which IsKnownHero would refuse.
  return !hex.shouldSpawnCharacter || (Contains(EnumValues<BattleSide>(), hex.spawnedCharacterSide) &&
                                       IsKnownHero(kind.characterId, kind.level, kind.rank, kind.ascensionLevel));
}

bool IsSoundRule(const BattleRule& rule) {
  // A statId of 0 or less names no status, so its level is not looked at either.
  return rule.statId <= 0 || (DataLoader::LoadBattleStatusesData().Find(rule.statId) && IsUpgradeLevel(rule.statLevel));
}

Expected<> CheckSide(const std::vector<Ref<CharacterData>>& heroes, const std::vector<OffsetCoord>& startPositions) {
  if (heroes.empty()) return Unexpected{"A side has no heroes"};
  // Spare start cells are allowed; only a hero without one is an error.
  if (heroes.size() > startPositions.size()) return Unexpected{"A hero has no start cell"};
  for (const Ref<CharacterData>& hero : heroes) {
    if (!hero) return Unexpected{"A hero is missing"};
    if (auto checked = CheckRecordedHero(*hero); !checked) return checked;
  }
  return {};
}

}  // namespace

// The numbers are tested against the tables first, and only a hero that passes goes on to the
// trial build.
Expected<> CheckRecordedHero(const CharacterData& hero) {
  if (!IsKnownHero(hero.baseId, hero.level, hero.rank, hero.ascensionLevel))
    return Unexpected{"A hero is of an unknown kind or tier"};
  if (!IsWithin(hero.positionIndex, 0, MAX_POSITION)) return Unexpected{"A hero's position is out of range"};
  if (!All(hero.abilities, IsSoundAbility)) return Unexpected{"A hero has an unknown ability or upgrade"};
  if (!All(hero.statLevels, IsUpgradeLevel) || Contains(hero.healthProviders, nullptr))
    return Unexpected{"A hero's stats are out of range"};
  // An exception from building the hero becomes an ordinary refusal, so a bad record does not
  // unwind through the caller.
  try {
    // The trial character gets its own CharacterData object, copied from the one under check, and
    // is dropped at the end of the block.
    const Character built(MakeRef<CharacterData>(hero), false, {}, true);
    if (!built.IsSupportedInVersion()) return Unexpected{"A hero wears an unknown artifact"};
  } catch (const std::exception& error) {
    return Unexpected{std::string("A hero cannot be built: ") + error.what()};
  }
  return {};
}

Expected<> CheckBattleBoard(const BattleData& record) {
  // Comes first because the later tests use these sizes. With sides of at most 20, the product
  // below is at most 400 and cannot overflow.
  if (!IsWithin(record.mapWidth, 1, MAX_BOARD_SIDE) || !IsWithin(record.mapHeight, 1, MAX_BOARD_SIDE))
    return Unexpected{"The board's size is out of range"};
  if (!All(record.specialHexes, [&](const HexData& hex) { return IsSoundSpecialHex(record, hex); })) {
    return Unexpected{"A special cell is off the board or of an unknown kind"};
  }
  // Both sides go into one list, so a cell shared by two opponents is found just like one shared
  // by two allies.
  std::vector<OffsetCoord> starts = record.playerStartPositions;
  AddRange(starts, record.enemyStartPositions);
  if (!All(starts, [&](const OffsetCoord& cell) { return IsOnBoard(record, cell); }))
    return Unexpected{"A start cell is off the board"};

  const int32_t cells = record.mapWidth * record.mapHeight;
  // Starts at {1, 5}, {3, 5} and {1, 5} are three with only two distinct, so they are refused. The
  // comparison with the cell count spares Distinct an oversized list.
  if (Count(starts) > cells || Count(Distinct(starts)) != Count(starts))
    return Unexpected{"Two heroes start on one cell"};
  // Only a cell that spawns a hero conflicts with a start cell; other special cells are not tested
  // against the starts.
  const auto takesStartCell = [&](const HexData& hex) {
    return hex.shouldSpawnCharacter && Contains(starts, OffsetCoord{hex.col, hex.row});
  };
  if (Count(record.specialHexes, &HexData::shouldSpawnCharacter) > cells ||
      Exists(record.specialHexes, takesStartCell)) {
    return Unexpected{"The board's own heroes leave no room for the armies"};
  }
  return {};
}

Expected<> CheckBattleRecord(const BattleData& record) {
  if (!record.UseCustomBattleMap()) return Unexpected{"The record has no board"};
  if (auto checked = CheckBattleBoard(record); !checked) return checked;
  if (auto checked = CheckSide(record.playerHeroes, record.playerStartPositions); !checked) return checked;
  if (auto checked = CheckSide(record.enemyHeroes, record.enemyStartPositions); !checked) return checked;
  if (!Contains(EnumValues<BattleScenery>(), record.scenery)) return Unexpected{"The scenery is unknown"};
  if (Count(record.battleRules) > MAX_RULES || !All(record.battleRules, IsSoundRule))
    return Unexpected{"A rule gives an unknown status"};
  // Both cells are tested on each order, whatever its ability, so meleeDir has to lie on the board
  // even where no melee blow is meant.
  const auto isAimedAtBoard = [&](const BattleActionData& order) {
    return IsOnBoard(record, order.position) && IsOnBoard(record, order.meleeDir);
  };
  if (!All(record.actions, isAimedAtBoard)) return Unexpected{"An order is aimed off the board"};
  return {};
}

bool IsEngineVersionPlayable(const BattleData& record) {
  const Version engine = Version::Parse(GameConsts::Battle::General::BATTLE_ENGINE_VERSION);
  const std::optional<Version> version = Version::TryParse(record.engineVersion);
  // With an engine at 3.4, a record of 3.4 or 3.1 passes, while 3.5 and 2.9 do not. Text that does
  // not parse gives no version and counts as unplayable.
  return version && version->major == engine.major && *version <= engine;
}

}  // namespace velmora
