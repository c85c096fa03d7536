/*
 * Tests how a hero gains and spends progress: experience into levels, ranks, ascensions, points
 * into stats and abilities, and the price of training in gold, dummies and tomes. The fixture sets
 * the price tables that the expected sums are built from. Training works on two heroes: a copy is
 * upgraded as a preview, the calculator prices the difference, and only then is the original
 * brought up to the preview. Points and tomes that come back from a reset are free and lower the
 * next price.
 */
#include <limits>

#include "game/data/economy/game_economy_data_object.h"
#include "game/data/heroes/character_data.h"
#include "game/data/progression/character_progression_config.h"
#include "game/data/progression/hero_points_cost_config.h"
#include "game/data/progression/i_per_tier_character_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/heroes/level_up_altar_prices.h"
#include "game/heroes/progression/level_up_altar_utils.h"
#include "game/heroes/progression/progression_system.h"
#include "game/heroes/training/character_training_costs_calculator.h"
#include "game/heroes/training/character_training_costs_checker.h"
#include "game/player/items/item_ids.h"
#include "game/save/collection/player_consumable_item.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

class HeroProgressionTest : public HeroTest {
 protected:
  // The first two levels of a stat cost 2 basic tomes each, the third 1 expert tome.
  HeroProgressionTest() {
    TomePrices().heroPointsCost[ObjectRarity::Rare] = {
        {2, TomeType::Basic}, {2, TomeType::Basic}, {1, TomeType::Expert}};
    // When more points are bought than there are entries, the last price repeats: six points cost
    // 10 + 20 + 30 + 40 * 3.
    Economy().upgradePointsGoldCosts.goldCosts = {10, 20, 30, 40};
    Economy().heroPointsGoldCosts.goldCosts = {100};
    Economy().trainingGoldCostMultiplierPerRarityMap[ObjectRarity::Rare] = 1.5f;
  }

  HeroPointsCostConfig& TomePrices() { return Get<HeroPointsCostConfig>(); }

  // Prices the step from hero to preview and changes neither. The sums start from a fresh object,
  // so nothing carries over between two calls.
  TrainingCosts CostOf(const Character& hero, const Character& preview) {
    TrainingCosts costs;
    Get<ICharacterTrainingCostsCalculator>().Calculate(hero, preview, costs);
    return costs;
  }
};

TEST_F(HeroProgressionTest, ExperienceTurnsIntoLevelsUpToTheCap) {
  const auto hero = HeroBuilder().Level(3).Build();
  std::vector<int32_t> events;
  hero->onXpChanged.Add([&] { events.push_back(hero->ExperienceTowardsNextLevel()); });
  hero->onLevelUp.Add([&] { events.push_back(hero->Level()); });

  hero->GainExperience(0, ExperienceSource::Sacrifice);
  hero->GainExperience(340, ExperienceSource::Sacrifice);
  // The gain of 0 raises no event. The 340 is announced once, before any level is taken, and then
  // each level reports itself in turn.
  EXPECT_EQ(events, (std::vector{340, 4, 5, 6}));
  EXPECT_EQ(hero->TotalXp(), 540);
  EXPECT_EQ(std::pair(hero->UpgradePoints(), hero->HeroPoints()), std::pair(6, 1));

  // Level 10 is the cap of rank 1. Experience beyond it is dropped and not stored for the next
  // rank.
  hero->GainExperience(100000, ExperienceSource::Sacrifice);
  EXPECT_EQ(hero->Level(), 10);
  EXPECT_EQ(hero->ExperienceTowardsNextLevel(), 0);
  EXPECT_FALSE(hero->ShouldGainXP());
}

TEST_F(HeroProgressionTest, RankingUpLiftsTheCapAndGrantsALevel) {
  // Level 9 is short of the cap of rank 1, and rank 6 has no rank above it, so both are refused.
  EXPECT_FALSE(ProgressionSystem::CanRankUpCharacter(*HeroBuilder().Level(9).Build()));
  EXPECT_FALSE(ProgressionSystem::CanRankUpCharacter(*HeroBuilder().Level(210, 6).Build()));
  const auto hero = HeroBuilder().Level(10).Build();
  ASSERT_TRUE(ProgressionSystem::CanRankUpCharacter(*hero));

  hero->RankUpCharacter();

  // The level counts on across ranks while the displayed one starts again: 11 at rank 2 is shown
  // as 1.
  EXPECT_EQ(std::tuple(hero->Rank(), hero->Level(), hero->DisplayLevel()), std::tuple(2, 11, 1));
  EXPECT_EQ(hero->UpgradePoints(), 13);
  EXPECT_EQ(hero->HeroPoints(), ProgressionSystem::HeroPointsTotalPerCharacter(*hero->Data()));
}

TEST_F(HeroProgressionTest, AscensionStopsAtTheRank) {
  const auto hero = HeroBuilder().Level(11, 2, 1).Build();
  hero->AscendCharacter();
  // The hero starts at ascension 1 with rank 2, so the first call succeeds and this one is refused
  // with a report.
  hero->AscendCharacter();
  EXPECT_EQ(hero->AscensionLevel(), 2);
  // The 13 points of level 11 at rank 2, plus 6 for two ascensions.
  EXPECT_EQ(hero->UpgradePoints(), 19);
  EXPECT_EQ(Reports("past it's rank"), 1);
}

TEST_F(HeroProgressionTest, TiersBeyondTheTablesRepeatTheirLastRowsAndSaturate) {
  auto& ascensions = StaticData().characterPerAscensionProgressionObject->configs;
  ascensions.resize(2);
  ascensions[0].heroPointsGained = 1;
  ascensions[1].heroPointsGained = 2;
  // Level and rank add the same to each of these sums.
  const auto points = [](int32_t ascension) {
    return CharacterProgressionConfig::SumForCharacter(SimplePerTierCharacterData(1, 1, ascension),
                                                       [](const auto& row) { return row.heroPointsGained; });
  };
  // A negative tier counts as 0.
  EXPECT_EQ(points(0) - points(-5), 0);
  // Rows past the end repeat the last one, so each of the 999 steps from 1 to 1000 adds 2.
  EXPECT_EQ(points(1000) - points(1), 2 * 999);

  // A record with an absurd tier, as another player could upload it, is read at once and does not wrap.
  const auto data = MakeRef<CharacterData>(*HeroBuilder().Build()->Data());
  // Two points for each of so many steps exceed the integer range, so the sum must stop at the
  // largest value instead of turning negative.
  data->ascensionLevel = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(CharacterProgressionConfig::SumForCharacter(SimplePerTierCharacterData(1, 1, data->ascensionLevel),
                                                        [](const auto& row) { return row.heroPointsGained; }),
            std::numeric_limits<int32_t>::max());
  EXPECT_GT(MakeRef<Character>(data, true)->HeroPoints(), 0);
}

TEST_F(HeroProgressionTest, NextHeroPoints) {
  using ProgressionSystem::Advancement;
  EXPECT_EQ(ProgressionSystem::GetNextAdvancementWithHeroPoints(2, 11), (Advancement{2, 5}));
  EXPECT_EQ(ProgressionSystem::GetNextAdvancementWithHeroPoints(1, 10), (Advancement{2, 11}));
  // Nothing follows the last level of the last rank, and a default Advancement says so.
  EXPECT_EQ(ProgressionSystem::GetNextAdvancementWithHeroPoints(6, 210), Advancement{});
}

TEST_F(HeroProgressionTest, HeroPointsAreSpentEvenly) {
  const auto hero = HeroBuilder().Build();
  hero->SetHeroPoints(11);
  hero->AutoSpendHeroPoints();
  // The first level of a stat costs 1 point and the second 2, so 4 * 1 + 3 * 2 = 10 are spent. The
  // point left over cannot pay for the fourth stat's second level.
  EXPECT_EQ(hero->Data()->statLevels, (std::vector{2, 2, 2, 1}));
  EXPECT_EQ(hero->HeroPoints(), 1);

  hero->SetHeroPoints(1000);
  hero->AutoSpendHeroPoints();
  // Stats stop at 12, and with all four there no amount of points allows another upgrade.
  EXPECT_EQ(hero->Data()->statLevels, (std::vector{12, 12, 12, 12}));
  EXPECT_FALSE(ProgressionSystem::CanUpgradeHeroStats(*hero));
}

TEST_F(HeroProgressionTest, UpgradePointsFollowTheWeightsAndNoneIsLost) {
  const auto hero = HeroBuilder()
                        .WithAbility(Upgradable(AbilityType::Ranged))
                        .WithAbility(Upgradable(AbilityType::Magic))
                        .Kind([](auto& kind) { kind.abilityUpgradeWeights = {0, 1, 3, 1}; })
                        .Level(10)
                        .Build();
  hero->AutoSpendUpgradePoints();

  // The shares are 2 and 6; the 2 points of the unused slot go to the heaviest ability that can take them.
  EXPECT_EQ(ProgressionSystem::UpgradePointsSpentPerAbility(*hero->Abilities()[1]), 4);
  EXPECT_EQ(ProgressionSystem::UpgradePointsSpentPerAbility(*hero->Abilities()[2]), 6);
  EXPECT_EQ(hero->UpgradePoints(), 0);
}

TEST_F(HeroProgressionTest, RankLimitsUpgrades) {
  struct Case {
    int32_t maxLevel;
    std::vector<int32_t> limitByRank;
  };
  // Position 0 holds the limit of rank 1. Rank 6 allows the full maximum, while a skill of only 3
  // levels cannot be raised before rank 3.
  for (const Case& c : {Case{3, {0, 0, 1, 1, 2, 3}}, Case{5, {1, 2, 3, 4, 5, 5}}, Case{10, {2, 4, 6, 8, 10, 10}}}) {
    for (int32_t rank = 1; rank <= 6; ++rank)
      EXPECT_EQ(ProgressionSystem::GetSkillUpgradeLimit(rank, c.maxLevel), c.limitByRank[rank - 1]);
  }

  const auto hero = HeroBuilder().WithAbility(Upgradable(AbilityType::Ranged)).Level(10).Build();
  EXPECT_TRUE(hero->HasAnyAvailableUpgrades());
  Ability& shot = *hero->Abilities()[1];
  // Writing the levels directly spends no points, so the refusal below comes from the limit of
  // rank 1 alone.
  shot.Data().damageLevel = shot.Data().cooldownLevel = 2;
  EXPECT_FALSE(ProgressionSystem::CanUpgradeAbility(*hero, shot));
  hero->SetRank(2);
  EXPECT_TRUE(ProgressionSystem::CanUpgradeAbility(*hero, shot));
  // The rank now allows a third level, but that costs 3 points.
  hero->SetUpgradePoints(2);
  EXPECT_FALSE(ProgressionSystem::CanUpgradeAbility(*hero, shot));
}

TEST_F(HeroProgressionTest, ValidationCutsBackPointsAndResetsOverspending) {
  const auto hero = HeroBuilder().WithAbility(Upgradable(AbilityType::Ranged)).Level(5).Build();
  hero->Abilities()[1]->Data().damageLevel = 2;
  hero->SetFreeUpgradePoints(8);
  EXPECT_EQ(hero->ValidateData(7, TomePrices()), Character::ValidationResult::None);
  // Level 5 grants 5 points and two damage levels cost 1 + 2, which leaves 2. The free points are
  // cut from 8 to the same 2, because they cannot exceed the points at hand.
  EXPECT_EQ(std::tuple(hero->SerialId(), hero->UpgradePoints(), hero->FreeUpgradePoints()), std::tuple(7, 2, 2));

  // Three stat levels cost 1 + 2 + 3 = 6 hero points where the hero has earned 1, so the upgrades
  // are all taken back.
  hero->Data()->statLevels[0] = 3;
  EXPECT_EQ(hero->ValidateData(8, TomePrices()), Character::ValidationResult::Reset);
  // The serial id stays 7 although 8 is passed, as one that is already set is kept.
  EXPECT_EQ(std::tuple(hero->SerialId(), hero->UpgradePoints(), hero->HeroPoints()), std::tuple(7, 5, 1));
  EXPECT_EQ(hero->Abilities()[1]->Data().damageLevel, 0);
  // The tomes for the three stat levels come back as free ones: 2 + 2 basic and 1 expert.
  EXPECT_EQ(hero->Data()->freeTomes, (std::vector{4, 0, 1}));
}

TEST_F(HeroProgressionTest, TrainingCostsGoldDummiesAndTomesAndIsFreeAfterAReset) {
  const auto hero = HeroBuilder().WithAbility(Upgradable(AbilityType::Ranged)).Level(6).Build();
  // The costs have to be worked out before the upgrade, since afterwards hero and preview no
  // longer differ.
  const auto train = [&] {
    const auto preview = hero->Copy();
    preview->AutoSpendPoints();
    const TrainingCosts costs = CostOf(*hero, *preview);
    hero->UpgradeCharacter(*preview, costs.FreeTomesUsed());
    return costs;
  };
  EXPECT_EQ(CostOf(*hero, *hero->Copy()).CostState(), TrainingCosts::State::NotSet);

  const TrainingCosts paid = train();
  EXPECT_EQ(paid.CostState(), TrainingCosts::State::Pay);
  // Six upgrade points cost 180 and one hero point 100; the rarity's factor of 1.5 turns 280 into
  // 420.
  EXPECT_EQ(paid.Gold(), (10 + 20 + 30 + 40 * 3 + 100) * 3 / 2);
  EXPECT_EQ(paid.TrainingDummies(), 6);
  EXPECT_EQ(paid.ConsumableTomes(), (TomesTriplet{2, 0, 0}));
  EXPECT_EQ(hero->Abilities()[1]->Data().damageLevel, 2);
  EXPECT_EQ(hero->Data()->healthProviders.size(), 1u);

  // The reset marks what was spent as free, so the second training needs no gold, dummies or
  // tomes, and it uses the free stock up completely.
  hero->ResetAllUpgrades(TomePrices());
  const TrainingCosts again = train();
  EXPECT_EQ(again.CostState(), TrainingCosts::State::Free);
  EXPECT_EQ(std::tuple(again.Gold(), again.TrainingDummies(), again.ConsumableTomes()),
            std::tuple(0, 0, TomesTriplet{}));
  EXPECT_EQ(std::tuple(hero->FreeUpgradePoints(), hero->FreeHeroPoints(), hero->GetFreeTomesByType(TomeType::Basic)),
            std::tuple(0, 0, 0));
}

TEST_F(HeroProgressionTest, FreeTomesCountOnceAndTheHighestMissingGradeIsNamed) {
  const auto hero = HeroBuilder().Build();
  hero->SetHeroPoints(7);
  hero->SetFreeHeroPoints(7);
  hero->SetFreeTomesByType(TomeType::Basic, 5);
  const auto preview = hero->Copy();
  // Costs 6 + 1 = 7 hero points, which are all free, so only tomes are left to pay.
  preview->Data()->statLevels = {3, 1, 0, 0};
  preview->SetHeroPoints(0);

  const TrainingCosts costs = CostOf(*hero, *preview);
  EXPECT_EQ(costs.CostState(), TrainingCosts::State::Pay);
  // The levels need 2 + 2 + 2 basic tomes and 1 expert tome. The 5 free basic ones are subtracted
  // once from the total, not once per stat, which leaves 1 of each.
  EXPECT_EQ(costs.ConsumableTomes(), (TomesTriplet{1, 0, 1}));

  std::vector<Ref<PlayerConsumableItem>> inventory;
  // The higher grade is named first, so the expert tome has to be added before the missing basic
  // one shows.
  for (const TomeType missing : {TomeType::Expert, TomeType::Basic}) {
    EXPECT_EQ(CharacterTrainingCostsChecker::ResolveHighestMissingTomeType(costs, inventory), missing);
    inventory.push_back(MakeRef<PlayerConsumableItem>(
        PurchaseableItemTypes::Tome, ConsumableItemSystem::TomeClassAndTypeToItemId(missing, costs.GetTomeClass()), 1));
  }
  EXPECT_TRUE(CharacterTrainingCostsChecker::HasEnoughTomes(costs, inventory));
}

TEST_F(HeroProgressionTest, ASacrificeGivesItsWorthAndPartOfItsExperience) {
  const GameEconomyLevelUpAltarData& altar = PriceTheLevelUpAltar(Economy());
  const auto force = HeroBuilder().Level(3).Build();
  const auto valor = HeroBuilder().Kind([](auto& kind) { kind.classId = 3; }).Build();

  // The second hero is the one given up. At level 3 it holds 200 experience, of which 100 is
  // passed on besides its own worth; the valor hero below adds no such part.
  EXPECT_EQ(LevelUpAltarUtils::GetXpFromSacrifice(*force, *force, altar), 40 * 2 + 100);
  EXPECT_EQ(LevelUpAltarUtils::GetXpFromSacrifice(*force, *valor, altar), 40 * 3);
  EXPECT_EQ(LevelUpAltarUtils::GetXpFromSacrifice(*valor, *valor, altar), 40 * 15);
  EXPECT_EQ(LevelUpAltarUtils::GoldCostForSacrifice(*force, *valor, Economy()), 1500);
}

}  // namespace

}  // namespace velmora
