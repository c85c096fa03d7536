/*
 * Fills map tiles from spawn records: enemies, rewards, NPCs, cleared tiles or changed terrain.
 * Each record first passes the check for the party's own tile, then its tile is emptied, and only
 * then does the record's type decide what goes in. What can appear depends on the sources handed
 * in, so a record may leave its tile empty. Parts of a record that carry no location are given the
 * record's own before the map receives them.
 */
#include "game/maps/spawning/overworld_map_spawner.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/data/heroes/character_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_map_spawn_info.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/spawning/enemy_spawn_probabilities.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/tables/spawn_info_reward_util.h"

namespace velmora {

namespace {

void Blank(OverworldTile& tile) { tile.UpdateDynamicData(MakeRef<OverworldDynamicTileData>(tile.Location())); }

// A part of a spawn record that names no tile is meant for the record's.
template <typename TileData>
Ref<TileData> Located(const Ref<TileData>& part, const OverworldTileSpawnInfo& info) {
  // Changes the record's own part rather than a copy, so the location stays filled in after the
  // call.
  if (part->location.IsZero()) part->location = info.location;
  return part;
}

void Pose(OverworldDynamicTileData& content, const OverworldTileSpawnInfo& info) {
  content.charactersAnimation = info.charactersAnimation;
  content.charactersLookLeft = info.charactersLookLeft;
}

void SpawnFromEnemyTileInfo(OverworldTile& tile, const OverworldTileSpawnInfo& info,
                            const EnemySpawnProbabilities& odds) {
  // A custom definition is used as given, with the odds passed along beside it; otherwise a party
  // is drawn from the odds.
  const auto enemies = info.shouldCustomEnemyDefinition
                           ? AutoBattleSystem::GenerateArmyCharacterData(info.customEnemyDefinition, &odds)
                           : AutoBattleSystem::GenerateArmyCharacterData(odds.GetRandomEnemyDefinition(), nullptr);
  for (const Ref<CharacterData>& enemy : enemies) enemy->intent = CharacterIntent::Fight;
  OverworldDynamicTileData& content = *tile.DynamicData();
  content.battleMapConfig = info.battleMapConfig;
  content.scriptedBattle = info.scriptedBattle;
  content.environmentEffectsConfig = info.environmentEffectsConfig;
  Pose(content, info);
  // The characters go in last, once the battle settings and the pose are in place, as SpawnNpc
  // also sets the pose first.
  tile.SetCharacters(enemies);
}

void CreateRewardForSingleTile(OverworldTile& tile, const OverworldTileSpawnInfo& info, const SpawnSources& sources) {
  if (!sources.rewardDataContainer) return;
  const Ref<PlayerReward> reward = SpawnInfoRewardUtil::GetRewardForTile(
      info, sources.stageRewards, *sources.rewardDataContainer, sources.chestLevelsManager);
  if (reward) tile.SetReward(reward);
}

// A fixed reward counts only if it is present and its amount is at least 1, so an amount of 0
// gives nothing. Of the other types, only FromRewardBundle brings a reward.
bool DoesNpcCarryReward(const OverworldTileSpawnInfo& info) {
  if (info.rewardType != TileRewardType::Fixed) return info.rewardType == TileRewardType::FromRewardBundle;
  return info.fixedReward && info.fixedReward->playerReward && info.fixedReward->playerReward->amount >= 1;
}

void SpawnNpc(OverworldMap& map, OverworldTile& tile, const OverworldTileSpawnInfo& info, const SpawnSources& sources) {
  if (info.dynamicTileData) {
    AutoBattleSystem::SetDefaultCharactersData(info.dynamicTileData->characters);
    Pose(*info.dynamicTileData, info);  // before the tile announces them
    map.UpdateMapData(Located(info.dynamicTileData, info));
  }
  // Stands outside the check above, so an NPC record without tile data can still bring a reward.
  if (DoesNpcCarryReward(info)) CreateRewardForSingleTile(tile, info, sources);
}

}  // namespace

void OverworldMapSpawner::CreateSpawnPackForSingleTile(OverworldMap& map, const OverworldTileSpawnInfo& info,
                                                       const SpawnSources& sources) const {
  OverworldTile& tile = *map.GetTile(info.location);
  // Has to come before Blank, or the content under the party would be lost.
  if (info.location == playerLocation) return;
  // Runs before the type is looked at, so an enemy record without odds or a terrain record without
  // the force flag still empties the tile.
  Blank(tile);
  // Written to the fresh data, so it must follow Blank.
  tile.DynamicData()->battleRules = info.battleRules;

  switch (info.type) {
    case SpawnTileType::Enemy:
      // The odds are required even when the record has a custom enemy definition.
      if (sources.spawnProbabilities) SpawnFromEnemyTileInfo(tile, info, *sources.spawnProbabilities);
      return;
    case SpawnTileType::Reward:
      CreateRewardForSingleTile(tile, info, sources);
      return;
    case SpawnTileType::NPC:
      SpawnNpc(map, tile, info, sources);
      return;
    case SpawnTileType::ClearAll:
      if (info.dynamicTileData) map.ClearMapData(*Located(info.dynamicTileData, info));
      return;
    case SpawnTileType::DynamicTerrain:
      if (sources.shouldForceTerrainUpdate)
        map.UpdateStaticDataForLocation(Located(info.staticTileData, info), info.location);
      return;
  }
  // Every case above returns, so only a type outside the listed ones gets here, with its tile
  // already emptied.
  VortisanLogger::LogWarning(Format("Spawn info is of unknown type: {0}", info.location.ToString()));
}

}  // namespace velmora
