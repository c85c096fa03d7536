/*
 * Builds and queries the description of what a stage places on one tile. The factories fill just
 * the part that their tile type uses: an NPC tile gets dynamicTileData, a reward tile gets
 * fixedReward. CreateFromDynamicReward chooses between those two factories. Later, rewardType
 * decides whether fixedReward or the bundle labels are read, so it must change together with them,
 * as it does in SetReward.
 */
#include "game/maps/overworld/overworld_tile_spawn_info.h"

#include "core/collections/ref_lists.h"
#include "core/json/archive.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_static_tile_data.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

OverworldTileSpawnInfo::OverworldTileSpawnInfo(OverworldLocation location, TileType type,
                                               std::vector<BattleRule> battleRules)
    : location(location), type(type), battleRules(std::move(battleRules)) {}

// rewardType keeps its default, FromRewardBundle, so with type Reward the tile counts as a random
// reward and GetRewardBundleLabel reports the first label.
OverworldTileSpawnInfo::OverworldTileSpawnInfo(OverworldLocation location, TileType type,
                                               std::vector<std::string> rewardBundleLabels,
                                               std::vector<RewardScale> rewardScales)
    : location(location),
      type(type),
      rewardBundleLabels(std::move(rewardBundleLabels)),
      rewardScales(std::move(rewardScales)) {}

Ref<OverworldTileSpawnInfo> OverworldTileSpawnInfo::CreateNPCTile(const CharacterData& character,
                                                                  OverworldLocation location, CharacterIntent intent,
                                                                  std::vector<std::string> thingsToSay) {
  // Working on a copy keeps the new intent from reaching the character that was passed in.
  const auto npc = MakeRef<CharacterData>(character);
  npc->intent = intent;

  const auto tile = MakeRef<OverworldTileSpawnInfo>(location, TileType::NPC);
  tile->dynamicTileData = MakeRef<OverworldDynamicTileData>(location);
  tile->dynamicTileData->characters = {npc};
  tile->dynamicTileData->thingsToSay = std::move(thingsToSay);
  return tile;
}

Ref<OverworldTileSpawnInfo> OverworldTileSpawnInfo::CreateRewardTile(OverworldLocation location,
                                                                     Ref<PlayerReward> playerReward) {
  const auto tile = MakeRef<OverworldTileSpawnInfo>(location, TileType::Reward);
  tile->fixedReward = MakeRef<RewardProbability>(std::move(playerReward), 0, 0);
  // Both fields default to FromRewardBundle. Setting them to the same value makes
  // ShouldStoreCollectionData false for this tile.
  tile->rewardType = TileRewardType::Fixed;
  tile->collectedTileType = TileRewardType::Fixed;
  return tile;
}

Ref<OverworldTileSpawnInfo> OverworldTileSpawnInfo::CreateFromDynamicReward(OverworldLocation location,
                                                                            Ref<PlayerReward> dynamicPlayerReward) {
  // The reward is dereferenced at once, so it must not be null. A recruit made here gets an empty
  // list of lines.
  if (dynamicPlayerReward->rewardType != RewardType::hero) return CreateRewardTile(location, dynamicPlayerReward);
  return CreateNPCTile(*dynamicPlayerReward->GetCharacter()->Data(), location, CharacterIntent::Recruit);
}

// A missing fixedReward, or one without a playerReward, gives false. StructureRewardType is asked
// only once the reward is known to be a structure.
bool OverworldTileSpawnInfo::HasTavernReward() const {
  if (type != TileType::Reward || rewardType != TileRewardType::Fixed || !fixedReward) return false;
  const Ref<PlayerReward>& reward = fixedReward->playerReward;
  return reward && reward->rewardType == RewardType::structure &&
         GameConsts::Tiles::IsStructureTavern(reward->StructureRewardType());
}

std::string OverworldTileSpawnInfo::GetRewardBundleLabel() const {
  if (rewardType != TileRewardType::FromRewardBundle || rewardBundleLabels.empty()) return {};
  return rewardBundleLabels.front();
}

// Stores what GetCopy returns, not the caller's object. collectedTileType is left alone: on a
// Reward tile where it is still FromRewardBundle the two types now differ, so
// ShouldStoreCollectionData turns true.
void OverworldTileSpawnInfo::SetReward(const PlayerReward& playerRewardToSet) {
  rewardType = TileRewardType::Fixed;
  fixedReward = MakeRef<RewardProbability>(playerRewardToSet.GetCopy(), 0, 0);
}

void OverworldTileSpawnInfo::Fields(Archive& a) {
  a("location", location);
  a("type", type);
  a("shouldCustomEnemyDefinition", shouldCustomEnemyDefinition);
  a("customEnemyDefinition", customEnemyDefinition);
  a("charactersAnimation", charactersAnimation);
  a("charactersLookLeft", charactersLookLeft);
  a("faction", faction);
  a("battleRules", battleRules);
  a("battleMapConfig", battleMapConfig);
  a("scriptedBattle", scriptedBattle);
  a("environmentEffectsConfig", environmentEffectsConfig);
  a("rewardType", rewardType);
  a("collectedTileType", collectedTileType);
  a("fixedReward", fixedReward);
  a("rewardBundleLabels", rewardBundleLabels);
  a("rewardScales", rewardScales);
  a("dynamicTileData", dynamicTileData);
  a("staticTileData", staticTileData);
}

}  // namespace velmora
