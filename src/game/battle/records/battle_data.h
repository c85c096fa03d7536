#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/hex/offset_coord.h"
#include "core/ownership/ref.h"
#include "game/battle/actions/action_value_result.h"
#include "game/battle/actions/precalc_random_results.h"
#include "game/battle/board/battle_side.h"
#include "game/battle/board/tile_type.h"
#include "game/battle/effects/battle_rule.h"
#include "game/battle/records/battle_action_data.h"
#include "game/battle/records/battle_special_event.h"
#include "game/data/enums/battle_scenery.h"
#include "game/data/stages/custom_single_party_member_definition.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

// A special cell of a stored board.
struct HexData {
  HexData() = default;
  HexData(int32_t col, int32_t row, TileType type, int32_t appearInLevel = 0)
      : row(row), col(col), type(type), appearInLevel(appearInLevel) {}
  HexData(int32_t col, int32_t row, TileType type, int32_t appearInLevel, BattleSide spawnedCharacterSide,
          const CustomSinglePartyMemberDefinition& spawnedCharacterData);

  int32_t row = 0;
  int32_t col = 0;
  TileType type = TileType::Standard;
  // 0 for always.
  int32_t appearInLevel = 0;
  bool shouldSpawnCharacter = false;
  BattleSide spawnedCharacterSide = BattleSide::Player;
  CustomSinglePartyMemberDefinition spawnedCharacterData{.level = 0, .rank = 0};

  void Fields(Archive& a);
};

// All that it takes to fight a battle again. It serves as a stored board, as a replay and as a script.
struct BattleData {
  // The board is generated.
  static constexpr int32_t INIT_BATTLE_MAP_ID = -1;

  BattleData() = default;
  BattleData(int32_t mapId, BattleScenery scenery, int32_t width, int32_t height, bool enableRandoms = true);

  // The script of the first tutorial battle.
  static Ref<BattleData> FirstBattle();

  int32_t mapId = 0;
  OverworldLocation tileLocation;
  int32_t tileLevel = 0;
  BattleScenery scenery{};
  int32_t mapWidth = 0;
  int32_t mapHeight = 0;
  std::vector<Ref<CharacterData>> enemyHeroes;
  std::vector<OffsetCoord> enemyStartPositions;
  std::vector<Ref<CharacterData>> playerHeroes;
  std::vector<OffsetCoord> playerStartPositions;
  std::vector<HexData> specialHexes;
  std::vector<BattleActionData> actions;
  // One for each performed action that is neither a move nor a summons, retaliations and follow-ups included.
  std::vector<PrecalcRandomResults> actionRandomResults;
  // Indexed like the rolls.
  std::vector<ActionValueResult> actionValueResults;
  std::vector<BattleRule> battleRules;
  std::string engineVersion;
  std::string internalName;

  // The rest is not stored.
  std::vector<Ref<BattleSpecialEvent>> specialEvents;
  bool disableCritical = false;
  bool disableQuick = false;
  bool disableMiss = false;
  bool allowGenerateArtifacts = false;
  // The cursors of a playback; -1 before it starts.
  int32_t precalcIndex = -1;
  int32_t actionsIndex = -1;
  int32_t validatedActionsIndex = -1;
  int32_t specialEventIndex = -1;

  bool UseCustomBattleMap() const { return mapId != INIT_BATTLE_MAP_ID; }
  bool WasInit() const { return !tileLocation.IsZero(); }
  // Null before the playback starts and after its last action.
  const BattleActionData* CurrActionData() const;
  int32_t CountHexesOfType(TileType type, int32_t level) const;
  // The record's text without the heroes' full states of its first orders, which only a watcher's checks read: what
  // a server needs to fight the battle again.
  std::string LeanText() const;

  void Fields(Archive& a);
};

// The hand-made boards.
struct BattleMapsData {
  std::vector<Ref<BattleData>> maps;

  // Empty for an unknown id.
  Ref<BattleData> Find(int32_t mapId) const;
};

}  // namespace velmora
