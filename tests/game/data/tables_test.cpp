/*
 * Checks the lookups keyed by rarity, orb area, energy type and similar enumerations, and the
 * names, prices and texts built from them. The plain TEST cases call table types and free
 * functions directly, while the TEST_F cases run on the TestGame fixture under the alias
 * GameConstsTest. Where a lookup is given a bad value on purpose, the test also pins what comes
 * back: an exception, an empty result, or a logged message that TakeErrors hands over.
 */
#include "core/json/archive.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/effects/character_battle_status_data.h"
#include "game/battle/effects/stat_modifier.h"
#include "game/data/consts/character_consts.h"
#include "game/data/consts/chest_consts.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/consts/reward_consts.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/consts/unlock_consts.h"
#include "game/data/enums/orb_areas.h"
#include "game/data/tables/int_range.h"
#include "game/data/tables/per_enum_data.h"
#include "game/heroes/character_stats.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/player/economy/purchase_currency.h"
#include "game/progress/unlocks/unlock_item_type.h"
#include "support/scripted_random.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using enum ObjectRarity;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Rarity, IsOrderedAndSteppedByRarityNotByValue) {
  EXPECT_TRUE(IsRarer(Uncommon, Common));
  EXPECT_EQ(Add(Common, 1), Uncommon);
  // Steps stop at the ends of the order instead of wrapping or throwing: five above Epic is still
  // Legendary, nine below Rare is still Common.
  EXPECT_EQ(Add(Epic, 5), Legendary);
  EXPECT_EQ(Add(Rare, -9), Common);
  // The third argument lowers the upper end. Three steps up from Uncommon would reach Legendary,
  // but the cap holds the result at Epic.
  EXPECT_EQ(Add(Uncommon, 3, Epic), Epic);
  EXPECT_THROW(RarityIndex(static_cast<ObjectRarity>(5)), std::out_of_range);
}

TEST(OrbArea, EveryTavernSellsExactlyOneArea) {
  std::vector<TavernType> taverns;
  for (OrbAreas area : EnumValues<OrbAreas>()) {
    // Areas without a tavern give an empty optional and are skipped. The final match counts
    // duplicates, so a tavern sold by two areas fails the test just as a tavern sold by none does.
    if (const auto tavern = ToPurchasableTavernType(area)) taverns.push_back(*tavern);
  }
  EXPECT_THAT(taverns, testing::UnorderedElementsAreArray(EnumValues<TavernType>()));
}

TEST(PerRarityTable, IsSavedByKeyInRarityOrder) {
  PerRarityData<int32_t> table;
  table.SetData(Common, 1);
  table.SetData(Legendary, 5);
  // Rarities that were never set are still written, as 0, and the exact string also pins the order
  // of the keys.
  EXPECT_EQ(ToJson(table), R"({"common":1,"uncommon":0,"rare":0,"epic":0,"legendary":5})");
  EXPECT_TRUE(DeepCopy(table) == table);
  EXPECT_THROW(table.Get(static_cast<ObjectRarity>(5)), std::out_of_range);
}

TEST(PerRarityTable, DrawsByWeightInRarityOrder) {
  // The weights add up to 20, so rolls 0-9 fall on Common, 10-14 on Rare and 15-19 on Legendary.
  // The scripted rolls are the two ends of each span, and the zero weights get no roll.
  const PerRarityData<int32_t> weights{{}, 10, 0, 5, 0, 5};
  ScriptedRandom::Install({0, 9, 10, 14, 15, 19});
  for (ObjectRarity expected : {Common, Common, Rare, Rare, Legendary, Legendary}) {
    EXPECT_EQ(GetRandomEnumValueByWeights(weights), expected);
  }
  // With no weight at all the draw falls back to Uncommon, not to the first rarity.
  EXPECT_EQ(GetRandomEnumValueByWeights(PerRarityData<int32_t>()), Uncommon);
}

using GameConstsTest = TestGame;

TEST_F(GameConstsTest, ShopPricesAndBadges) {
  using namespace GameConsts::Shop;
  // Three chests come to 45 diamonds each and four to 50 each, so a price can't be worked out from
  // one unit price times the count.
  EXPECT_EQ(DIAMONDS_PER_CHEST(Legendary, 3), 135);
  EXPECT_EQ(DIAMONDS_PER_CHEST(Legendary, 4), 200);
  EXPECT_EQ(Offers::OFFER_ARTIFACTS_NAME_PER_OFFER_NUMBER(-3), "Rare Artifacts Pack");
  // An added value of 200 percent reads as a multiple, 1 + 200 / 100 = 3, while a smaller one is
  // rounded and shown as a percentage. A negative value gives an empty text and one logged error.
  EXPECT_EQ(Sales::AddedValueText(200), "x3");
  EXPECT_EQ(Sales::AddedValueText(37.6f), "+38%");
  EXPECT_EQ(Sales::AddedValueText(-1), "");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("negative percentage")));
}

TEST_F(GameConstsTest, RarityTablesAreReadByName) {
  EXPECT_EQ(GameConsts::Chests::Unlock::DefaultTimeToUnlockByRarity(Common), 1'800'000);
  EXPECT_EQ(GameConsts::PlayerChestValues::BASE_GOLD_CHEST_RARITY(Uncommon), 600);
  using GameConsts::Characters::EvolutionValues::EVO_AMOUNT_PER_ORBS_PACK;
  EXPECT_EQ(EVO_AMOUNT_PER_ORBS_PACK(Rare, PurchaseCurrency::Gold, 2), 22);
  // A pack number as large as 99 still yields an amount instead of throwing.
  EXPECT_EQ(EVO_AMOUNT_PER_ORBS_PACK(Rare, PurchaseCurrency::Diamonds, 99), 30);
}

TEST_F(GameConstsTest, EnergyItemsNameTheirKind) {
  using namespace GameConsts::Energy;
  // The two lookups must undo each other for every energy type, so a new type needs an item id in
  // both directions.
  for (EnergyType type : EnumValues<EnergyType>()) EXPECT_EQ(EnergyTypeForItemId(EnergyRefillItemId(type)), type);
  EXPECT_EQ(EnergyTypeForItemId(0), std::nullopt);
  EXPECT_EQ(FullEnergyNameFromType(EnergyType::World), "World Energy");
}

TEST_F(GameConstsTest, TextsFollowTheirEnumerations) {
  using GameConsts::FeatureUnlockedPopup::GetPopupConfig;
  EXPECT_EQ(GetPopupConfig(UnlockItemType::PillarsOfPower)->title, "Pillars of Power Unlocked!");
  EXPECT_FALSE(GetPopupConfig(static_cast<UnlockItemType>(-1)));
  EXPECT_EQ(GameConsts::Rewards::BadgeForStructure(OverworldObject::HiveInn), "New Inn");
  EXPECT_EQ(GameConsts::Rewards::QuickAlertTextForStructure(OverworldObject::MineGold), "Structure Found!");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing structure type")));
}

// A status is told by its first effect's power and what it acts on: its effects, or all stats from four effects on.
TEST_F(GameConstsTest, AStatusIsToldByItsFirstPowerAndItsEffects) {
  using Told = std::pair<std::string, std::string>;
  // Builds a status with a single level, which is why the status is created with level index 0.
  const auto told = [](std::vector<StatModifier> effects) {
    const auto data = MakeRef<CharacterBattleStatusData>();
    data->levels.push_back({.effects = std::move(effects)});
    return GameConsts::Characters::GetBattleStatusInfo(CharacterBattleStatus(data, 0));
  };
  const StatModifier strength{.type = StatModifierTypes::Hero, .power = 10, .characterStat = CharacterStats::Strength};
  const StatModifier stunned{.type = StatModifierTypes::SkipTurn, .power = 1};
  // The number comes from the first effect alone: the 10 of strength is shown and the 1 of stunned
  // is not, though both effects are named.
  EXPECT_EQ(told({strength, stunned}), Told("+10", "% STRENGTH, CAN'T ACT"));
  EXPECT_EQ(told({strength, stunned, stunned, stunned}).second, "% ALL STATS");
  // A level without effects must not be read for a first power; it gives "0" and a bare percent
  // sign.
  EXPECT_EQ(told({}), Told("0", "% "));
}

}  // namespace
}  // namespace velmora
