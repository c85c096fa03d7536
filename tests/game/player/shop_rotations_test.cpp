/*
 * Rolls the tavern, forge and treasury stock of a test player through GoldSystem and checks what
 * is offered, at which price or discount, and when it may change. Passing true to a refresh or
 * rotation forces a new roll, while the default or false leaves the decision to the test clock.
 * Random outcomes are covered either by repeating a roll many times or by scripting the random
 * source.
 */
#include <set>

#include "core/json/archive.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/heroes/evolution_item_data.h"
#include "game/player/economy/gold_system.h"
#include "game/save/shops/player_fort_data.h"
#include "game/save/shops/player_fort_item_data.h"
#include "game/save/shops/player_tavern_data.h"
#include "support/scripted_random.h"
#include "tests/game/player/player_test.h"

namespace velmora {

namespace {

class ShopRotationsTest : public PlayerTest {
 protected:
  PlayerTavernData& Tavern() { return *Me().Data().tavernData; }

  // Keeps the order of the offers, so the ElementsAre checks cover each hero's slot as well as its
  // presence.
  std::vector<int32_t> HeroesOnOffer() {
    return Select(Tavern().availableTavernPurchases, [](const auto& pack) { return pack->itemID; });
  }
};

TEST_F(ShopRotationsTest, TheTavernOffersKnownHeroesAndArtifactsOnce) {
  Me().AddVisitedTavern(TavernType::MidlandTavern);
  // A single roll could match by luck, so the forced roll is repeated and each result checked.
  for (int roll = 0; roll < 20; ++roll) {
    GoldSystem::RefreshTavernDataIfNeeded(Me(), true);
    EXPECT_THAT(HeroesOnOffer(), ElementsAre(testing::AnyOf(SWORDSMAN, ARCHER, 6), SORCERESS, HEALER));

    // The gold pass takes the only Rare artifact, which ends the diamond pass; a skin follows.
    const auto& artifacts = Tavern().availableArtifactPurchases;
    ASSERT_THAT(Select(artifacts, [](const auto& offer) { return offer->itemID; }), ElementsAre(2, 3, 4, 7));
    EXPECT_EQ(artifacts[0]->discount, 0);
    EXPECT_EQ(artifacts[3]->Currency(), PurchaseCurrency::Diamonds);
    EXPECT_THAT(artifacts[3]->discount, testing::AnyOf(10, 15, 20, 25, 30));
  }
  // The discount belongs to the offer. If a roll wrote it to the skin definition, which is shared
  // between rolls, it would show here.
  EXPECT_EQ(DataLoader::GetSkinsData()[0]->discount, 0);
}

TEST_F(ShopRotationsTest, AnOwnedHeroIsFavoured) {
  Recruit(ARCHER);
  for (int roll = 0; roll < 20; ++roll) {
    GoldSystem::RefreshTavernDataIfNeeded(Me(), true);
    EXPECT_THAT(HeroesOnOffer(), testing::Not(testing::Contains(SWORDSMAN)));
  }
}

TEST_F(ShopRotationsTest, StockStaysUntilItsTimeAndPaidRollsAreCounted) {
  GoldSystem::RefreshTavernDataIfNeeded(Me());
  GoldSystem::RefreshTavernDataIfNeeded(Me(), true);
  const std::string stock = ToJson(Tavern());
  // Stock rolled at hour 0 is still there at hour 7 and replaced at hour 9. With 7 hours then
  // left, the next change falls at hour 16, which fits steps of 8 hours counted from the first
  // roll, not from the late visit.
  clock.Advance(TimeSpan::FromHours(7));
  GoldSystem::RefreshTavernDataIfNeeded(Me());
  EXPECT_EQ(ToJson(Tavern()), stock);
  // Of the two rolls so far only the forced one counts. The timed refresh below sets the count
  // back to 0.
  EXPECT_EQ(Tavern().resetsUsed, 1);

  clock.Advance(TimeSpan::FromHours(2));
  GoldSystem::RefreshTavernDataIfNeeded(Me());
  EXPECT_EQ(Tavern().resetsUsed, 0);
  EXPECT_EQ(Tavern().SecondsToRefresh(), 7 * 3600);
}

TEST_F(ShopRotationsTest, WeekendsHaveBetterStock) {
  EXPECT_TRUE(GoldSystem::RotateForgeDataIfNeeded(Me(), false));
  EXPECT_EQ(Me().Data().forgeData->GetItemByIndex(3)->Price(), 100);

  // The new date is a Saturday. The weekday forge stock still stays until a rotation is forced.
  clock.Set(DateTime(2024, 3, 16, 12));
  EXPECT_FALSE(GoldSystem::RotateForgeDataIfNeeded(Me(), false));
  EXPECT_TRUE(GoldSystem::RotateForgeDataIfNeeded(Me(), true));
  EXPECT_EQ(Me().Data().forgeData->specialTitle, "Weekend");
  EXPECT_EQ(Me().Data().forgeData->GetItemByIndex(3)->Price(), 250);
  GoldSystem::RefreshTavernDataIfNeeded(Me());
  EXPECT_THAT(HeroesOnOffer(), ElementsAre(SORCERESS));
}

TEST_F(ShopRotationsTest, TheTreasuryMovesAmongFoundRegionsAndAPaidRollKeepsTheFreeChestTaken) {
  // Taken before the first refresh and read after the second, so a refresh has to change the
  // treasury data in place, not replace the object.
  PlayerTreasuryData& treasury = *Me().Data().treasuryData;
  GoldSystem::RefreshTavernDataIfNeeded(Me());
  EXPECT_EQ(treasury.ActiveFaction(), ChestFaction::Forest);

  treasury.GetItemByIndex(0)->OnItemPurchased();
  Me().AddVisitedTavern(TavernType::RudodororTavern);
  Me().AddVisitedTavern(TavernType::GoldRock);
  GoldSystem::RefreshTavernDataIfNeeded(Me(), true);
  EXPECT_EQ(treasury.ActiveFaction(), ChestFaction::Duviris);
  // If the forced roll cleared this count, each paid roll would hand out the free chest again.
  EXPECT_EQ(treasury.GetItemByIndex(0)->TimesPurchased(), 1);
}

TEST_F(ShopRotationsTest, BlacksmithsAddAnArtifactAndSometimesAStar) {
  PlayerForgeData forge;
  const auto starred = [&] {
    return Count(GoldSystem::RewardsForCollectForge(forge, ObjectRarity::Rare),
                 [](const auto& reward) { return reward->GetArtifactData()->Stars() == 2; });
  };
  EXPECT_EQ(GoldSystem::RewardsForCollectForge(forge, ObjectRarity::Uncommon).size(), 2u);
  forge.blacksmithIds = {Character::MIDLAND_BLACKSMITH_ID};
  EXPECT_EQ(GoldSystem::RewardsForCollectForge(forge, ObjectRarity::Rare).size(), 4u);

  ScriptedRandom::Install({});
  EXPECT_EQ(starred(), 0);
  forge.blacksmithIds = {Character::DESERT_BLACKSMITH_ID};
  // The draws 9 and 10 lie on either side of the limit: 9 still gives the second star, 10 does
  // not.
  ScriptedRandom::Install({9});
  EXPECT_EQ(starred(), 1);
  ScriptedRandom::Install({10});
  EXPECT_EQ(starred(), 0);
}

TEST_F(ShopRotationsTest, AnAnvilSlotIsNeverBelowItsGuarantee) {
  std::set<ObjectRarity> seen;
  for (int draw = 0; draw < 200; ++draw)
    seen.insert(GoldSystem::RandomArtifactRarity(ObjectRarity::Rare, ObjectRarity::Epic));
  // The set drops duplicates and sorts, so this shows that both rarities turned up and that
  // nothing lay below Rare or above Epic.
  EXPECT_THAT(seen, ElementsAre(ObjectRarity::Rare, ObjectRarity::Epic));
}

}  // namespace

}  // namespace velmora
