/*
 * Answers questions about map structures: which kind an object is, which faction a mine belongs
 * to, and what forging costs. The structure checks search the lists in the header, so a new
 * variant is added there and not here. Only the anvil price depends on loaded data; the other
 * answers are fixed in code.
 */
#include "game/data/consts/tile_consts.h"

#include "core/collections/list_functions.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/player/economy/purchase_currency.h"

namespace velmora::GameConsts {

namespace Tiles {

bool IsStructureInn(OverworldObject objectType) { return Contains(INN_OVERWORLD_OBJECTS, objectType); }

bool IsStructureTavern(OverworldObject objectType) { return Contains(TAVERN_OVERWORLD_OBJECTS, objectType); }

bool IsStructureBarracks(OverworldObject objectType) { return Contains(BARRACKS_OVERWORLD_OBJECTS, objectType); }

}  // namespace Tiles

namespace Tiles::Mines {

bool IsGoldMine(OverworldObject structure) { return Contains(GOLD_MINE_TYPES, structure); }

// Compares the whole location with the four known mines; anywhere else yields `std::nullopt`,
// which callers must handle. A new faction mine needs a line here as well as a place in
// `MINES_PANEL_ORDER`.
std::optional<CharacterFaction> GetFactionForMine(const OverworldLocation& location) {
  if (location == MINE_LOCATION_E1) return CharacterFaction::ForestDwellers;
  if (location == MINE_LOCATION_E2) return CharacterFaction::Amazonas;
  if (location == MINE_LOCATION_E3) return CharacterFaction::Duviris;
  if (location == MINE_LOCATION_GE1) return CharacterFaction::Hive;
  return std::nullopt;
}

}  // namespace Tiles::Mines

namespace Tiles::Forge {

// Any currency other than Gold is priced from the diamond table. The economy data has to be loaded
// first.
int32_t FORGE_ANVIL_PRICING(PurchaseCurrency currency, ObjectRarity rarity) {
  const GameEconomyDataObject& economy = DataLoader::GameEconomyData();
  return (currency == PurchaseCurrency::Gold ? economy.forgeAnvilGoldCost : economy.forgeAnvilDiamondCost)[rarity];
}

// Common and Uncommon give 2; every other rarity, including any added later, gives 3.
int32_t NUMBER_OF_ARTIFACTS(ObjectRarity rarity) {
  return rarity == ObjectRarity::Common || rarity == ObjectRarity::Uncommon ? 2 : 3;
}

}  // namespace Tiles::Forge

}  // namespace velmora::GameConsts
