/*
 * Converts between taverns, chest factions and battle sceneries by searching one constant table.
 * All three functions go through RegionOf and differ only in the column they search and the one
 * they return.
 */
#include "game/shop/summons/tavern_type_extensions.h"
#include "core/text/format.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {

namespace {

struct Region {
  TavernType tavern;
  ChestFaction faction;
  BattleScenery scenery;
};

// Taverns and factions each appear once, which makes GetChestFaction and GetTavernType inverses of
// each other. The search takes the first match, so a repeated key would hide the later row.
constexpr Region REGIONS[] = {
    {TavernType::RudodororTavern, ChestFaction::Forest, BattleScenery::Woods},
    {TavernType::GoldenVale, ChestFaction::GoldenVale, BattleScenery::Mines},
    {TavernType::ForestArena, ChestFaction::ForestArena, BattleScenery::ForestArenaTower},
    {TavernType::MidlandTavern, ChestFaction::Midlands, BattleScenery::IslandSand},
    {TavernType::MidlandPits, ChestFaction::MidlandPits, BattleScenery::Ship},
    {TavernType::DesertPlains, ChestFaction::Barbarians, BattleScenery::Desert},
    {TavernType::Oasis, ChestFaction::Oasis, BattleScenery::IslandGrass},
    {TavernType::GoldRock, ChestFaction::Duviris, BattleScenery::GoblinLands},
    {TavernType::Hive, ChestFaction::Hive, BattleScenery::Tainted},
    {TavernType::IronCity, ChestFaction::IronCity, BattleScenery::IronCity},
    {TavernType::IronTourney, ChestFaction::IronTourney, BattleScenery::IronTourneyMine},
};

// The member pointer picks the column to search, and its type must match the key's. `wanted`
// serves only the message of the exception.
template <class Key>
const Region& RegionOf(Key key, Key Region::* column, std::string_view wanted) {
  const auto region = std::ranges::find(REGIONS, key, column);
  if (region == std::end(REGIONS)) throw std::out_of_range(Format("Couldn't match {0} to {1}", wanted, ToString(key)));
  return *region;
}

}  // namespace

ChestFaction GetChestFaction(TavernType tavern) { return RegionOf(tavern, &Region::tavern, "ChestFaction").faction; }

BattleScenery GetBattleScenery(TavernType tavern) { return RegionOf(tavern, &Region::tavern, "BattleScenery").scenery; }

TavernType GetTavernType(ChestFaction faction) { return RegionOf(faction, &Region::faction, "TavernType").tavern; }

}  // namespace velmora
