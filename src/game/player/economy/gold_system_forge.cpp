/*
 * Builds the artifacts a player collects from a forge anvil. The anvil's rarity and the
 * blacksmiths present set the number of slots, each slot gets a rarity, and an artifact is then
 * drawn for it. The slot that earns an extra star is chosen once, before the artifacts are drawn,
 * so at most one reward is raised.
 */
#include "core/collections/list_functions.h"
#include "core/random/game_random.h"
#include "core/random/random_picks.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/heroes/character.h"
#include "game/player/economy/gold_system.h"
#include "game/save/shops/player_fort_data.h"

namespace velmora::GoldSystem {

namespace {

using namespace GameConsts::Tiles::Forge;

// Now and then the desert blacksmith gives one of the artifacts a second star.
std::optional<size_t> PickStarredSlot(const PlayerForgeData& forge, const std::vector<ObjectRarity>& itemRarities) {
  // Without the desert blacksmith the test stops before the roll and uses up no random number.
  // With a chance of 30, a roll of 30 or more gives no star.
  if (!Contains(forge.blacksmithIds, Character::DESERT_BLACKSMITH_ID) ||
      GameRandom::GetRandom().Next(100) >= FORGE_ITEMS_DESERT_BS_ADD_STAR_CHANCE) {
    return std::nullopt;
  }
  std::vector<int32_t> weights;
  for (ObjectRarity rarity : itemRarities) {
    // One weight per slot, in slot order, so the index drawn below is the slot number itself.
    weights.push_back(DataLoader::GameEconomyData().anvilArtifactUpgradeChanceWeightPerRarity[rarity]);
  }
  return GetRandomIndexByWeights(weights);
}

}  // namespace

PlayerRewards RewardsForCollectForge(const PlayerForgeData& forge, ObjectRarity rarity) {
  const std::vector<ObjectRarity> rarities =
      GetItemRaritiesForCollectForge(rarity, GetRewardsAmountForCollectForge(forge, rarity));
  const std::optional<size_t> starredSlot = PickStarredSlot(forge, rarities);
  PlayerRewards rewards;
  for (size_t slot = 0; slot < rarities.size(); ++slot) {
    const Ref<ArtifactData> artifact = SelectRandomArtifactForAnvilSpot(rarities[slot], Add(rarities[slot], 1));
    // A slot without an artifact is skipped but still counted, so there may be fewer rewards than
    // slots and the starred number keeps its meaning.
    if (!artifact) continue;
    rewards.push_back(
        PlayerReward::PlayerRewardArtifact(slot == starredSlot ? artifact->NextLevelArtifactID() : artifact->itemID));
  }
  return rewards;
}

int32_t GetRewardsAmountForCollectForge(const PlayerForgeData& forge, ObjectRarity rarity) {
  const bool hasMidlandBlacksmith = Contains(forge.blacksmithIds, Character::MIDLAND_BLACKSMITH_ID);
  return NUMBER_OF_ARTIFACTS(rarity) + (hasMidlandBlacksmith ? FORGE_ITEMS_MIDLAND_BS_ADDITIONAL_ITEMS : 0);
}

std::vector<ObjectRarity> GetItemRaritiesForCollectForge(ObjectRarity rarity, int32_t rewardsAmount) {
  // A copy, so that resizing does not touch the shared economy data.
  std::vector<ObjectRarity> rarities = DataLoader::GameEconomyData().anvilGuaranteedRaritiesPerRarity[rarity];
  // Pads or cuts at the end: two guaranteed rarities and an amount of 3 add one Uncommon, while an
  // amount of 1 keeps just the first.
  rarities.resize(rewardsAmount, ObjectRarity::Uncommon);
  return rarities;
}

Ref<ArtifactData> SelectRandomArtifactForAnvilSpot(ObjectRarity rarity, ObjectRarity maxRarity) {
  const ObjectRarity chosen = RandomArtifactRarity(rarity, maxRarity);
  return RandomElement(Where(DataLoader::GetPurchaseableArtifactsData(),
                             [&](const Ref<ArtifactData>& artifact) { return artifact->rarity == chosen; }));
}

ObjectRarity RandomArtifactRarity(ObjectRarity minRarity, ObjectRarity maxRarity) {
  const ObjectRarity drawn = GetRandomEnumValueByWeights(DataLoader::GameEconomyData().artifactRarityChance);
  if (IsRarer(drawn, minRarity)) return minRarity;
  // When `maxRarity` is the rarer bound, each draw that gets here lies below it, so the result is
  // one of the two bounds.
  return IsLessRare(drawn, maxRarity) ? maxRarity : drawn;
}

}  // namespace velmora::GoldSystem
