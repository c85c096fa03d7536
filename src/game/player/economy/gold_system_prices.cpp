/*
 * Looks up prices in the economy data and the game constants, and holds the rounding and weighted
 * draw that go with them. CostPerItem picks the source by item type and returns a bare number, in
 * gold for some types and in diamonds for others, so the caller must know the currency. The
 * weighted draw also serves the chest and forge code.
 */
#include <algorithm>
#include <numeric>

#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/random/game_random.h"
#include "core/text/format.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/character_consts.h"
#include "game/data/consts/chest_consts.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/consts/stage_consts.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/progression/character_progression_config.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/heroes/evolution_item_data.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/item_ids.h"

namespace velmora::GoldSystem {

namespace {

// At least 1 even when the gold falls short, so the answer does not prove that the player can pay:
// at a price of 100, 250 gold gives 2 and 50 gives 1. A price of 0 is caught before the division.
int32_t AffordableAmount(int64_t gold, int32_t price) {
  return price == 0 ? 1 : std::max(1, SaturateToInt(gold / price));
}

}  // namespace

int32_t CostPerItem(const ConsumableItemData& itemData) {
  const GameEconomyDataObject& economy = DataLoader::GameEconomyData();
  switch (itemData.ItemType()) {
    case PurchaseableItemTypes::ConvertDiamonds:
      return GoldToDiamonds(itemData.value);
    case PurchaseableItemTypes::XP:
      return economy.diamondsCostPerXpItemMap[itemData.rarity];
    case PurchaseableItemTypes::Chest:
      return GameConsts::Shop::DIAMONDS_PER_CHEST(itemData.rarity, itemData.value);
    case PurchaseableItemTypes::ResetSkills:
      return economy.goldPerMemoryStone;
    case PurchaseableItemTypes::SpecialCurrency:
      return economy.goldPerScoutToken;
    case PurchaseableItemTypes::TileItem:
      return GameConsts::Shop::DIAMONDS_PER_LOCATION_BOOST(itemData.itemID);
    case PurchaseableItemTypes::InstantItem:
      return itemData.itemID == ConsumableItemSystem::INSTANT_ITEM_CHEST_ID
                 ? GameConsts::Shop::DIAMONDS_PER_INSTANT_CHEST_KEY_IN_STORE(itemData.value)
                 : economy.diamondsCostPerInstantTraining;
    case PurchaseableItemTypes::Artifact:
      // The cast throws if an item of this type is not an ArtifactData.
      return PlayerArtifactsManager::ArtifactGoldPurchaseCost(dynamic_cast<const ArtifactData&>(itemData));
    case PurchaseableItemTypes::Anvil:
      return GameConsts::Tiles::Forge::FORGE_ANVIL_PRICING(PurchaseCurrency::Diamonds, itemData.rarity);
    default:
      VortisanLogger::LogError(Format("{0}: No price found, returning 0", itemData.PurchaseDisplayName()));
      return 0;
  }
}

int32_t CostPerOffer(int32_t offerTier) { return DataLoader::GameEconomyData().diamondsCostPerOfferTier.at(offerTier); }

int32_t ChestDiamondsPerSeconds(int32_t seconds) {
  const auto& steps = DataLoader::GameEconomyData().chestDiamondCost.chestDiamondCostPerSecond;
  // The first step that reaches far enough wins, so the steps must be in rising order. With steps
  // up to 60 for 5 and up to 300 for 9, 60 seconds cost 5 and 61 cost 9; 301 is logged and also
  // costs 9.
  for (const auto& [upToSeconds, diamondsCost] : steps) {
    if (upToSeconds >= seconds) return diamondsCost;
  }
  VortisanLogger::LogReportedError(Format("No chest diamond cost found for seconds: {0}, returning max", seconds));
  return steps.at(steps.size() - 1).diamondsCost;
}

int32_t ChestKeysPerSeconds(int32_t seconds) {
  // Divides as double so that a started key counts in full: at 600 seconds per key, 601 seconds
  // take 2 keys.
  return CeilToInt(static_cast<double>(seconds) / GameConsts::Treasury::SECONDS_PER_KEY);
}

bool AllowFreeSkipTrainigForHero(const Character& character) {
  return character.StatusSecondsLeft() <= GameConsts::Tiles::Barracks::SKIP_FREE_SECONDS;
}

int32_t EvoItemsInvestedForCharacter(const Character& character) {
  const int32_t initialRank = DataLoader::GameEconomyData().characterInitialRankPerRarity[character.Rarity()];
  int32_t orbs = 0;
  // The current rank is left out, as its orbs pay for the next one. A hero who began at rank 2 and
  // is now at 5 sums ranks 2, 3 and 4.
  for (int32_t rank = initialRank; rank < character.Rank(); ++rank) {
    orbs += CharacterProgressionConfig::GetRankConfig(rank).OrbsToRankUp();
  }
  return orbs;
}

int32_t DeprecatedEvoItemsPerRankup(const CharacterBaseData& character, int32_t evoLevel) {
  return GameConsts::Characters::EvolutionValues::EVO_ITEMS_COST_PER_RANK_AND_RARITY(character.charValue, evoLevel);
}

int32_t GoldPerEvoItem(const EvolutionItemData& itemData) { return GoldPerEvoRarity(itemData.rarity); }

int32_t GoldPerEvoRarity(ObjectRarity rarity) { return DataLoader::GameEconomyData().orbsCostInGoldMap[rarity]; }

int32_t MaxConsumeableItemsToBuy(const ConsumableItemData& itemData, int32_t gold) {
  return AffordableAmount(gold, itemData.Price());
}

int32_t StageQuickCompletionResetPriceInDiamonds(int32_t resetsCount) {
  return GameConsts::Stage::GetQuickCompletionResetBaseCostInDiamonds(resetsCount);
}

int32_t Round(int32_t value, int32_t roundee) {
  const int32_t remainder = value % roundee;
  // The odd term lifts the threshold for odd steps: for 5 it is 3, so 12 goes to 10 and 13 to 15.
  // Without it a step of 1 would raise each whole value by 1. `roundee` must not be 0.
  return value - remainder + (remainder < roundee / 2 + roundee % 2 ? 0 : roundee);
}

int32_t GetRandomIndexByWeights(std::span<const int32_t> weights) {
  int32_t draw = GameRandom::GetRandom().Next(std::accumulate(weights.begin(), weights.end(), 0));
  for (int32_t index = 0; index < std::ssize(weights); ++index) {
    // Each weight takes its share off the draw. With weights 10, 0 and 30, a draw of 9 picks index
    // 0 and a draw of 10 passes the zero weight and picks index 2.
    draw -= weights[index];
    if (draw < 0) return index;
  }
  // An empty list ends here too, so the caller must make sure there is an element 0 before using
  // the index.
  return 0;
}

}  // namespace velmora::GoldSystem
