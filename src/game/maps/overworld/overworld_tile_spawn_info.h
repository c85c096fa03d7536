#pragma once

#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/data/enums/character_faction.h"
#include "game/data/enums/character_intent.h"
#include "game/maps/overworld/custom_enemy_definition.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/rewards/stages/reward_scale.h"

namespace velmora {

class Archive;
struct OverworldStaticTileData;

VELMORA_ENUM(SpawnTileType, Enemy = 0, Reward = 1, NPC = 2, ClearAll = 3, DynamicTerrain = 4);
VELMORA_ENUM(TileRewardType, Fixed = 0, FromRewardBundle = 1, NoReward = 2);

// What a stage puts on one tile.
struct OverworldTileSpawnInfo {
  using TileType = SpawnTileType;
  using TileRewardType = velmora::TileRewardType;
  using CustomEnemyDefinition = velmora::CustomEnemyDefinition;

  OverworldLocation location;
  TileType type = TileType::Enemy;
  bool shouldCustomEnemyDefinition = false;
  CustomEnemyDefinition customEnemyDefinition;
  PartyAnimationType charactersAnimation = PartyAnimationType::Idle;
  bool charactersLookLeft = false;
  CharacterFaction faction{};
  std::vector<BattleRule> battleRules;
  BattleMapConfig battleMapConfig;
  std::string scriptedBattle;
  EnvironmentEffectsConfig environmentEffectsConfig;
  TileRewardType rewardType = TileRewardType::FromRewardBundle;
  // The kind of reward that the tile gives once it has been collected.
  TileRewardType collectedTileType = TileRewardType::FromRewardBundle;
  Ref<RewardProbability> fixedReward;
  std::vector<std::string> rewardBundleLabels;
  std::vector<RewardScale> rewardScales;
  // Marks the tile that holds the stage's regular-plus reward while the stage is played. Not stored.
  bool isRegularPlus = false;
  // For NPC and ClearAll.
  Ref<OverworldDynamicTileData> dynamicTileData;
  // For DynamicTerrain.
  Ref<OverworldStaticTileData> staticTileData;

  OverworldTileSpawnInfo() = default;
  OverworldTileSpawnInfo(OverworldLocation location, TileType type, std::vector<BattleRule> battleRules = {});
  OverworldTileSpawnInfo(OverworldLocation location, TileType type, std::vector<std::string> rewardBundleLabels,
                         std::vector<RewardScale> rewardScales);

  static Ref<OverworldTileSpawnInfo> CreateNPCTile(const CharacterData& character, OverworldLocation location,
                                                   CharacterIntent intent, std::vector<std::string> thingsToSay = {});
  static Ref<OverworldTileSpawnInfo> CreateRewardTile(OverworldLocation location, Ref<PlayerReward> playerReward);
  // A hero becomes a recruit; anything else a treasure.
  static Ref<OverworldTileSpawnInfo> CreateFromDynamicReward(OverworldLocation location,
                                                             Ref<PlayerReward> dynamicPlayerReward);

  bool HasRandomReward() const { return type == TileType::Reward && rewardType == TileRewardType::FromRewardBundle; }
  bool ShouldStoreCollectionData() const { return type == TileType::Reward && rewardType != collectedTileType; }
  bool HasTavernReward() const;
  // Empty unless the reward comes from a bundle.
  std::string GetRewardBundleLabel() const;
  void SetReward(const PlayerReward& playerRewardToSet);

  bool operator==(const OverworldTileSpawnInfo& other) const { return location == other.location; }
  void Fields(Archive& a);
};

}  // namespace velmora
