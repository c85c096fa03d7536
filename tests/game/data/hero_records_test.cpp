/*
 * Covers hero records and the static tables behind them: copying and merging of a trained hero,
 * filtering by version, placeholders for unknown ids, and the sums over level, rank and ascension
 * tiers. The record tests need no game and work on plain CharacterData, while the HeroDataTest
 * cases read the test content through DataLoader. Some of those change the shared static data
 * first and then query it, so the change must come before the lookup it is meant to affect.
 */
#include "core/build_info.h"
#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "game/data/abilities/ability_base_data.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/data/progression/character_progression_config.h"
#include "game/data/progression/experience_config.h"
#include "game/data/progression/hero_points_cost_config.h"
#include "game/heroes/character.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

std::vector<int32_t> Ids(const DataLoader::Characters& heroes) {
  return Select(heroes, [](const auto& hero) { return hero->id; });
}

// Base id 1 at level 12, with a value in each part that the copy and merge tests look at. Each
// call makes new providers and abilities, so tests share no objects.
CharacterData TrainedHero() {
  CharacterData hero(1, 12, 2, 1);
  hero.reservesIndex = 4;
  hero.heroPoints = 3;
  hero.equippedArtifacts = {1, 2};
  hero.healthProviders = {MakeRef<HealthProvider>("Story", 40, 100)};
  hero.abilities = {MakeRef<AbilityData>(1)};
  return hero;
}

// The copy resets reservesIndex from 4 to 0 and loses health, yet still equals its source, so
// Equals ignores both. The ability change is what breaks equality; were the abilities shared, it
// would alter both heroes and they would stay equal.
TEST(HeroRecord, ACopyIsEqualAndSharesNothing) {
  const CharacterData hero = TrainedHero();
  CharacterData copy(hero);
  EXPECT_EQ(copy.reservesIndex, 0);
  copy.healthProviders.at(0)->ReduceHealth(30, 100);
  EXPECT_EQ(hero.Health("Story"), 40);
  EXPECT_TRUE(copy.Equals(hero));
  copy.abilities.at(0)->repeatLevel = 1;
  EXPECT_FALSE(copy.Equals(hero));
}

// Hero points are taken over even when lower, 3 becoming 2, but a health label the hero already
// has keeps its value: Story stays at 40 although the trained copy has 100. Merging twice must
// give the same result as once, so PVP is not added again.
TEST(HeroRecord, TrainingAddsOnlyTheHealthLabelsThatAreMissing) {
  CharacterData hero = TrainedHero();
  CharacterData trained(hero);
  trained.heroPoints = 2;
  trained.healthProviders.at(0)->SetHealth(100, 100);
  trained.healthProviders.push_back(MakeRef<HealthProvider>("PVP", 70, 100));
  hero.UpdateWithTrainingData(trained);
  hero.UpdateWithTrainingData(trained);
  EXPECT_EQ(hero.healthProviders.size(), 2u);
  EXPECT_EQ(hero.Health("Story"), 40);
  EXPECT_EQ(hero.Health("PVP"), 70);
  EXPECT_EQ(hero.heroPoints, 2);
}

TEST(HeroRecord, NeedsABaseId) {
  EXPECT_THROW(CharacterData(0, 1, 1, 0), std::invalid_argument);
  // A blank record may exist, but it cannot be copied: MakeRef runs the copy constructor, which
  // applies the same check on the base id.
  const CharacterData blank;
  EXPECT_THROW(MakeRef<CharacterData>(blank), std::invalid_argument);
}

// The limit is inclusive: the running version supports itself, while the same version with a
// further part counts as later.
TEST(HeroKinds, AreFilteredByTheRunningVersion) {
  EXPECT_TRUE(IsSupportedByRunningVersion(""));
  EXPECT_TRUE(IsSupportedByRunningVersion(BuildInfo::APP_VERSION));
  EXPECT_FALSE(IsSupportedByRunningVersion(std::string(BuildInfo::APP_VERSION) + ".1"));
}

using HeroDataTest = TestGame;

TEST_F(HeroDataTest, UnknownAndUnreleasedHeroesGiveThePlaceholder) {
  const Ref<CharacterBaseData> unknown = DataLoader::GetCharactersBaseDataByID(0);
  EXPECT_FALSE(unknown->IsSupported());
  // An unreleased hero gives the same placeholder as an unknown id, so callers get an object they
  // can question instead of an empty Ref.
  EXPECT_EQ(DataLoader::GetCharactersBaseDataByID(8), unknown);
  EXPECT_FALSE(DataLoader::HasCharacterOrbs(8));
}

TEST_F(HeroDataTest, OrbListsFollowAreasAndExclusions) {
  // Set before the list is asked for, since the lists are expected to follow the flag in the
  // static data.
  StaticData().charactersBaseData->GetCharacterBaseById(2)->shouldExcludeFromChests = true;
  EXPECT_THAT(Ids(DataLoader::GetAvailableCharactersForChests()),
              testing::AllOf(Contains(1), Contains(5), Not(Contains(2)), Not(Contains(7))));
  EXPECT_THAT(Ids(DataLoader::GetCharactersByOrbAndRarity(OrbAreas::HauntedWoods, ObjectRarity::Rare)), Contains(3));
  EXPECT_TRUE(DataLoader::GetCharactersByOrbAndRarity(OrbAreas::IronTourney, ObjectRarity::Common).empty());
  // An orb area with no heroes of a rarity is a normal answer: an empty list and no warning.
  EXPECT_TRUE(log.warnings.empty());
  EXPECT_FALSE(DataLoader::IsCharBaseIdAvailableForPurchase(101));
}

TEST_F(HeroDataTest, AbilitiesHaveSafeDefaults) {
  const AbilitiesBaseData& abilities = DataLoader::LoadAbilityData();
  EXPECT_EQ(abilities.GetAbilityBaseData(1)->RetaliatePower()->startingValue, 50);
  EXPECT_FALSE(abilities.GetAbilityBaseData(2)->RetaliatePower());
  // An unknown id gives a usable ability with a non-empty range, so code that reads the range
  // needs no check of its own. RetaliatePower, by contrast, may be empty and has to be tested.
  const Ref<AbilityBaseData> unknown = abilities.GetAbilityBaseData(7777);
  EXPECT_EQ(unknown->id, AbilityBaseData::UNSUPPORTED_ABILITY);
  EXPECT_FALSE(unknown->range.empty());
}

// The ability type matters as well as the class: class 1 is weak against class 3 in melee, but not
// when boosting an ally. A class with no entry falls back to Normal and logs; exactly one error is
// expected, so the other two lookups must be silent.
TEST_F(HeroDataTest, HelpingAnAllyIsNeverWeak) {
  const Ref<CharacterClassData> faith = StaticData().charactersClassData->GetClassDataForId(1);
  EXPECT_EQ(faith->EffectOnClassId(3, AbilityType::Melee), CharacterClassEffectTypes::Weak);
  EXPECT_EQ(faith->EffectOnClassId(3, AbilityType::BoostAlly), CharacterClassEffectTypes::Normal);
  EXPECT_EQ(faith->EffectOnClassId(2, AbilityType::Melee), CharacterClassEffectTypes::Normal);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not find effect for classId: 2")));
}

// Ids below 10000 are the plain items, and each 10000 above that is a further step: 20003 is item
// 3 raised by 2 steps, shown as LV 3. Item 7 sets a skin and has no raised form, so 10007 finds
// nothing.
TEST_F(HeroDataTest, AnArtifactsIdCarriesItsStars) {
  const auto find = [](int32_t id) {
    return DataLoader::GetAnyInventoryItemData<ArtifactData>(PurchaseableItemTypes::Artifact, id);
  };
  EXPECT_EQ(find(20003)->ToString(), "Island Helmet LV 3");
  EXPECT_EQ(find(20003)->Power(), 156);
  EXPECT_EQ(find(10006)->DisplayDescription(), "This artifact can only be used by:\nSwordsman,Archer");
  EXPECT_EQ(find(7)->SkinToSet(), 2);
  EXPECT_FALSE(find(10007));
  for (const auto& artifact : DataLoader::GetPurchaseableArtifactsData()) {
    EXPECT_TRUE(artifact->itemID < 10000 && artifact->itemID != 6 && artifact->itemID != 7) << artifact->itemID;
  }
}

// Flat bonuses go in before percentages: (100 + 5) * 1.1 is 115.5, whereas the other order would
// give 115. Tiers outside a table use its nearest end row.
TEST_F(HeroDataTest, TiersAreClampedSummedAndCombined) {
  using namespace CharacterProgressionConfig;
  EXPECT_EQ(&GetLevelConfig(-5), &LevelConfigs().front());
  EXPECT_EQ(&GetLevelConfig(1000), &LevelConfigs().back());
  EXPECT_EQ(&GetAscensionConfig(1), &AscensionConfigs().at(1));

  // Counts one per row, which shows which rows a sum visits. Levels and ranks start at 1 but
  // ascension at 0, so 3, 2, 1 visits 3 + 2 + 2 = 7 rows, and all zeros still visit the first row
  // of each table.
  const auto rowsReached = [](int32_t level, int32_t rank, int32_t ascension) {
    return SumForCharacter(SimplePerTierCharacterData(level, rank, ascension), [](const auto&) { return 1; });
  };
  EXPECT_EQ(rowsReached(0, 0, 0), 3);
  EXPECT_EQ(rowsReached(3, 2, 1), 7);
  EXPECT_EQ(rowsReached(1, 8, 0), 10);

  // +5 from the ascension and 10% from the rank; the level's modifier is for another stat.
  EXPECT_FLOAT_EQ(ApplyModifiersForStat(SimplePerTierCharacterData(12, 2, 1), CharacterStats::Strength, 100), 115.5f);
  // Sums the levels already passed and leaves out the current one: 100 + 200 + 300 for a hero at
  // level 4.
  EXPECT_EQ(CharacterData(1, 4, 1, 0).TotalXp(), 600);
}

TEST_F(HeroDataTest, OnlyListedPointsHaveAPrice) {
  const auto& costs = Get<HeroPointsCostConfigProvider>();
  EXPECT_EQ(costs.GetTomesCostFor(ObjectRarity::Rare, 5), (HeroPointCost{2, TomeType::Advanced}));
  EXPECT_FALSE(costs.GetTomesCostFor(ObjectRarity::Rare, 0));
  EXPECT_FALSE(costs.GetTomesCostFor(ObjectRarity::Rare, 13));
}

TEST_F(HeroDataTest, ADefeatedHeroGrantsExperienceButAnObjectDoesNot) {
  const auto skeleton = MakeRef<Character>(101, 1);
  EXPECT_EQ(ExperienceConfig::ExpFromCharacter(*skeleton), 118);
  // Changed after the character was built, so the experience rule must read the type from the
  // shared base data and not from a value stored at construction.
  DataLoader::GetCharactersBaseDataByID(101)->type = CharacterTypes::CharacterTypeDynamicBattleObject;
  EXPECT_EQ(ExperienceConfig::ExpFromCharacter(*skeleton), 0);
}

}  // namespace
}  // namespace velmora
