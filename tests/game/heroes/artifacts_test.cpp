/*
 * Covers artifacts from their star grades to wearing and upgrading them. DefineArtifact supplies
 * one-star artifacts, Stock puts copies into the local player's inventory, and the artifacts
 * manager moves them between that inventory and recruited heroes. Equipping takes a copy out of
 * stock and taking it off puts one back, so most cases check both the hero and the stock. The
 * upgrade case instead consumes its picks, and it shows that a refused attempt leaves gold, stock
 * and worn artifacts as they were.
 */
#include <gmock/gmock.h>

#include "core/random/random_picks.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/artifacts/artifact_system.h"
#include "game/heroes/artifacts/artifact_upgrade.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

class ArtifactsTest : public HeroTest {
 protected:
  // Grades of one artifact lie 10000 ids apart, so three stars means the base id plus 20000. The
  // artifact passed in must be the one-star grade.
  static int32_t IdAtStars(const Ref<ArtifactData>& artifact, int32_t stars) {
    return artifact->itemID + (stars - 1) * 10000;
  }

  void Stock(int32_t itemId) { LocalPlayer().AddItemToInventory(PurchaseableItemTypes::Artifact, itemId, 1); }
  int32_t InStock(int32_t itemId) { return LocalPlayer().ItemAmount(PurchaseableItemTypes::Artifact, itemId); }
};

TEST_F(ArtifactsTest, StarsStrengthenOnlyTheBuffs) {
  auto status = PlainStatus();
  status.levels.resize(5);
  const auto sword = DefineArtifact(ArtifactTypes::Sword, ObjectRarity::Rare,
                                    {StatEffect(CharacterStats::Strength, ModifyTypes::Add, 10),
                                     StatEffect(CharacterStats::Agility, ModifyTypes::Add, -5),
                                     AbilityEffect(AbilityType::Ranged, AbilityParamTypes::Range, ModifyTypes::Add, 1),
                                     {.type = StatModifierTypes::SetAttackStatus, .status = DefineStatus(status)}});

  const auto grades =
      PlayerArtifactsManager::PopulateArtifactsList(std::vector{sword, DefineArtifact(ArtifactTypes::Skin)});

  // The sword yields five grades and the skin only itself, which makes six. Index 2 is therefore
  // the sword at three stars.
  ASSERT_EQ(grades.size(), 6u);
  EXPECT_EQ(grades[2]->itemID, IdAtStars(sword, 3));
  // The strength bonus grows by a quarter for each added star, 10 to 12.5 to 15.625, while the
  // agility penalty stays at -5. Range and status power grow at rates of their own.
  const float powers[] = {15.625f, -5, 1.65f, 2.4f};
  for (size_t i = 0; i < std::size(powers); ++i) EXPECT_FLOAT_EQ(grades[2]->modifiers[i].power, powers[i]);

  Economy().artifactPointsPerRarityMap[ObjectRarity::Rare] = 33;
  // Half as much again as the artifact's own 33 points is 49.5, which becomes 50.
  EXPECT_EQ(PlayerArtifactsManager::ArtifactUpgradePointsNeeded(*sword), 50);
  // The price also rises by a quarter per star: 40000 at one star, 50000 at two, 62500 at three.
  EXPECT_EQ(PlayerArtifactsManager::ArtifactUpgradeGoldCost(*grades[2]), 62500);
}

TEST_F(ArtifactsTest, PositionsOpenWithRank) {
  using enum ArtifactPositions;
  HeroBuilder kind;
  const auto novice = kind.Build();
  EXPECT_EQ(PlayerArtifactsManager::GetUnlockedArtifactPositions(*novice), (std::vector{Head, LHand, Feet, Skin}));
  // The builder is raised to the second rank only after the novice was built, so the two heroes
  // differ in rank. The result holds just the positions that the lower rank lacks.
  EXPECT_EQ(PlayerArtifactsManager::GetNewlyUnlockedArtifactPositions(*novice, *kind.Level(11, 2).Build()),
            (std::vector{Neck, RHand}));

  // The novice already exists, yet the change reaches it, because a hero shares its kind's
  // definition with the builder.
  kind.Kind([](auto& definition) { definition.shouldDisableArtifacts = true; });
  EXPECT_TRUE(PlayerArtifactsManager::GetUnlockedArtifactPositions(*novice).empty());
}

TEST_F(ArtifactsTest, ADrawNeverRepeats) {
  const ArtifactSystem system({DefineArtifact(ArtifactTypes::Bow, ObjectRarity::Epic),
                               DefineArtifact(ArtifactTypes::Axe),
                               DefineArtifact(ArtifactTypes::Book, ObjectRarity::Epic)});
  for (int round = 0; round < 2; ++round) {
    // Three are asked for but only two are Epic, so the draw returns two different ones rather
    // than repeating or taking the Axe. The second round finds both again: drawing does not use up
    // the system's list.
    const auto drawn = system.SelectRandomArtifactsFromSeries(3, [] { return ObjectRarity::Epic; });
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NE(drawn[0], drawn[1]);
  }
  // The third pick of each round meets an empty list and reports it, once per round.
  EXPECT_EQ(Reports("RandomElement for a list of size 0"), 2);
}

TEST_F(ArtifactsTest, EquippingSwapsWithTheInventory) {
  const auto oldSword = DefineArtifact(ArtifactTypes::Sword);
  const auto newSword = DefineArtifact(ArtifactTypes::Sword);
  const auto hero = Recruit(HeroBuilder());
  const auto other = Recruit(HeroBuilder());
  PlayerArtifactsManager& artifacts = LocalPlayer().ArtifactsManager();
  Stock(oldSword->itemID);
  Stock(newSword->itemID);

  artifacts.AssignArtifactToHero(oldSword, *hero, ArtifactPositions::LHand, true);
  artifacts.AssignArtifactToHero(newSword, *hero, ArtifactPositions::LHand, true);
  // The old sword went back into stock when the new one took its position, and the new one left
  // stock.
  EXPECT_EQ(std::pair(InStock(oldSword->itemID), InStock(newSword->itemID)), std::pair(1, 0));
  // The other hero could take the sword that the first one wears. For the wearer itself the answer
  // is no, since neither its own sword nor the one in stock counts as worn by others.
  EXPECT_TRUE(artifacts.CanEquipArtifactsFromOthers(*other, ArtifactTypes::Sword));
  EXPECT_FALSE(artifacts.CanEquipArtifactsFromOthers(*hero, ArtifactTypes::Sword));

  artifacts.UnequipAllArtifactsFromHero(*hero, true);
  EXPECT_FALSE(hero->HasEquippedArtifacts());
  EXPECT_EQ(InStock(newSword->itemID), 1);
}

TEST_F(ArtifactsTest, AutoEquipTakesTheRarestThenTheMostStars) {
  const auto rare = DefineArtifact(ArtifactTypes::Sword);
  const auto epic = DefineArtifact(ArtifactTypes::Sword, ObjectRarity::Epic);
  const auto forbidden = DefineArtifact(ArtifactTypes::Sword, ObjectRarity::Legendary);
  forbidden->allowedHeroes = {1};
  for (const int32_t itemId : {epic->itemID, IdAtStars(rare, 5), forbidden->itemID, IdAtStars(epic, 3)}) Stock(itemId);
  // The second rank opens the right hand, so this hero has room for two swords.
  const auto hero = Recruit(HeroBuilder().Level(11, 2));
  const auto copy = hero->Copy();
  PlayerArtifactsManager& artifacts = LocalPlayer().ArtifactsManager();
  EXPECT_TRUE(artifacts.HasArtifactsToEquip(*hero));

  artifacts.AutoEquip(*hero, copy.Get());

  // Rarity comes before stars: both Epic swords win over the Rare one with five stars, and the
  // three-star Epic takes the earlier position. The Legendary is passed over because its
  // allowedHeroes does not include this hero.
  EXPECT_EQ(hero->Data()->equippedArtifacts, (std::vector{0, 0, IdAtStars(epic, 3), epic->itemID, 0, 0, 0}));
  EXPECT_EQ(copy->Data()->equippedArtifacts, hero->Data()->equippedArtifacts);
  // Four were stocked and two are worn. The copy mirrors the hero's equipment without taking more
  // from stock.
  EXPECT_EQ(artifacts.GetInventoryArtifacts().size(), 2u);
  // Two swords remain, but one is forbidden to this hero and the other is worse than what it
  // wears.
  EXPECT_FALSE(artifacts.HasArtifactsToEquip(*hero));
}

// The finders look for an inventory artifact that a position already open takes: a ring waits for the third rank.
TEST_F(ArtifactsTest, TheFindersOfferAnArtifactOnlyToAHeroWithItsPositionOpen) {
  const auto ring = DefineArtifact(ArtifactTypes::Ring);
  const auto novice = Recruit(HeroBuilder().Level(11, 2));
  const auto veteran = Recruit(HeroBuilder().Level(21, 3));
  PlayerArtifactsManager& artifacts = LocalPlayer().ArtifactsManager();
  EXPECT_FALSE(artifacts.FindAnyHeroToEquip({novice, veteran})) << "nothing in the inventory";
  Stock(ring->itemID);

  // These checks look at the hero and the artifact alone; the inventory matters only to the
  // finders below.
  EXPECT_FALSE(PlayerArtifactsManager::CanAssignArtifactToHero(*ring, *novice));
  EXPECT_TRUE(PlayerArtifactsManager::CanAssignArtifactToHero(*ring, *veteran));
  EXPECT_FALSE(PlayerArtifactsManager::CanAssignArtifactToHero(*DefineArtifact(ArtifactTypes::Bow), *veteran));
  // The novice comes first in the list but has no open position for a ring, so the search goes on
  // to the veteran.
  EXPECT_EQ(artifacts.FindAnyHeroToEquip({novice, veteran}), veteran);
  EXPECT_FALSE(artifacts.FindAnyHeroToEquip({novice}));
  EXPECT_EQ(artifacts.FindAnyHeroSpotToEquip(*veteran), ring);
  EXPECT_FALSE(artifacts.FindAnyHeroSpotToEquip(*novice));

  // A scheme of -1 matches no artifact scheme, so the answer is a refusal with a logged error
  // rather than a crash.
  const auto schemeless = HeroBuilder().Kind([](auto& kind) { kind.artifactScheme = -1; }).Build();
  EXPECT_FALSE(PlayerArtifactsManager::CanAssignArtifactToHero(*ring, *schemeless));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Null artfiact scheme for hero")));
}

// A rare sword of one star is worth 33 points and needs 50 and 40000 gold to gain its second: two more swords, one in
// the inventory and one worn, pay for it with 16 points to bank.
TEST_F(ArtifactsTest, AnUpgradeSpendsTheGoldAndThePicksAndBanksTheSurplusOrChangesNothing) {
  Economy().artifactPointsPerRarityMap[ObjectRarity::Rare] = 33;
  const auto sword = DefineArtifact(ArtifactTypes::Sword);
  const Ref<ArtifactData> upgraded = *std::ranges::find_if(
      DataLoader::GetAllArtifactsData(), [&](const auto& grade) { return grade->itemID == IdAtStars(sword, 2); });
  const auto wearer = Recruit(HeroBuilder());
  PlayerArtifactsManager& artifacts = LocalPlayer().ArtifactsManager();
  // One copy goes to the wearer, and two more are stocked after it: one to be upgraded, the other
  // to serve as a pick.
  Stock(sword->itemID);
  artifacts.AssignArtifactToHero(sword, *wearer, ArtifactPositions::LHand, true);
  Stock(sword->itemID);
  Stock(sword->itemID);
  // A null hero means that the pick comes from the inventory; otherwise the hero and position say
  // who wears it and where.
  const std::vector<ArtifactPick> picks = {{sword, nullptr, ArtifactPositions::Head},
                                           {sword, wearer, ArtifactPositions::LHand}};
  auto& analytics = Get<FakeAnalyticsManager>();
  Player& me = LocalPlayer();
  // Gold is emptied first so that the amount is exact: 39999 is one piece short of the price.
  me.SpendGold(static_cast<int32_t>(me.Gold()), "Test");
  me.AddGold(39999);
  const auto upgrade = [&](const std::vector<ArtifactPick>& chosen) {
    return ArtifactUpgrade::Upgrade(me, sword, upgraded, nullptr, ArtifactPositions::Head, chosen, analytics);
  };

  EXPECT_FALSE(upgrade(picks)) << "a gold piece short";
  me.AddGold(1);
  // One pick brings 33 of the 50 points needed, so the upgrade is refused even though the gold now
  // suffices.
  EXPECT_FALSE(upgrade({picks.front()})) << "a pick short";
  EXPECT_EQ(me.Gold(), 40000);
  EXPECT_EQ(InStock(sword->itemID), 2);
  EXPECT_EQ(wearer->GetArtifactForPosition(ArtifactPositions::LHand), sword);

  EXPECT_TRUE(upgrade(picks));
  EXPECT_EQ(me.Gold(), 0);
  // Two picks bring 66 points, and the 16 beyond the needed 50 are kept for the player.
  EXPECT_EQ(me.Data().artifactUnusedPoints, 16);
  EXPECT_EQ(InStock(sword->itemID), 0) << "the pick and the upgraded copy";
  EXPECT_EQ(InStock(upgraded->itemID), 1);
  EXPECT_FALSE(wearer->GetArtifactForPosition(ArtifactPositions::LHand)) << "taken off, not returned";
  // The two refused attempts are not reported, only the one that succeeded.
  EXPECT_EQ(analytics.Count("ReportArtifactUpgraded"), 1);
}

}  // namespace

}  // namespace velmora
