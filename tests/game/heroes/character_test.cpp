/*
 * Tests a hero as a view over its saved record: loading and repairing the record, copying it, and
 * deriving power, stats and health from it. Health is kept per label, and the viewing context
 * decides whether wounds last or are healed when the hero is next read or refreshed. Tests about
 * wounds therefore open a scoped context or use a campaign label, since a wound under another
 * label could be gone before it is checked. Expected values mostly start from the builder's
 * default hero, which has 100 health.
 */
#include "game/heroes/character.h"
#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "game/data/heroes/character_data.h"
#include "game/data/heroes/health_provider.h"
#include "game/data/progression/character_tier_configs.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/rewards/records/player_reward.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

using CharacterTest = HeroTest;

TEST_F(CharacterTest, SurvivesSavingAndLoading) {
  const auto hero = HeroBuilder().WithAbility(Upgradable(AbilityType::Ranged)).Level(20, 2, 1).InParty(3).Build();
  hero->AutoSpendPoints();
  hero->SetArtifactToPosition(DefineArtifact(ArtifactTypes::Sword), ArtifactPositions::LHand);
  hero->SetHealth("Campaigns", 7);

  // The deep copy matters: with a shared record the comparison below would hold even if loading
  // changed something.
  const Character loaded(DeepCopy(hero->Data()), false);

  EXPECT_TRUE(loaded.Data()->Equals(*hero->Data()));
  // Power and damage are worked out from the record, so they show that the loaded hero computes
  // the same results and not only that the fields match.
  EXPECT_EQ(loaded.Power(), hero->Power());
  EXPECT_EQ(loaded.Abilities()[1]->Damage(), hero->Abilities()[1]->Damage());
  EXPECT_EQ(loaded.GetHealth("Campaigns"), 7);
}

// The record is repaired in place, which is why the checks below read the object that was passed
// in. Upgrade levels already present must survive while missing parts are filled up.
TEST_F(CharacterTest, LoadingFitsAnOldRecordToItsDefinition) {
  const auto kind = HeroBuilder().WithAbility(PlainAbility(AbilityType::Melee, 10));
  const auto helmet = DefineArtifact(ArtifactTypes::Helmet);
  const auto record = MakeRef<CharacterData>(kind.BaseId(), 1, 1, 0);
  record->abilities = {MakeRef<AbilityData>(123)};
  record->abilities[0]->cooldownLevel = 2;
  record->statLevels.clear();
  record->equippedArtifacts = {helmet->itemID, 9999};
  record->healthProviders = {MakeRef<HealthProvider>("PVP", 5, 100), MakeRef<HealthProvider>("PVP", 9, 100)};

  const Character hero(record, false);

  ASSERT_EQ(hero.Abilities().size(), 2u);
  EXPECT_EQ(hero.MoveAbility()->Data().cooldownLevel, 2);
  EXPECT_EQ(record->statLevels.size(), 4u);
  // The list is padded to seven slots. The helmet stays, the unknown id 9999 becomes -1, and the
  // slots that were never filled hold 0.
  EXPECT_EQ(record->equippedArtifacts, (std::vector{helmet->itemID, -1, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(hero.IsSupportedInVersion());
  // Two providers share the label, and the first one, with 5, is the one that is read.
  EXPECT_EQ(hero.GetHealth("PVP"), 5);
  EXPECT_EQ(record->healthProviders.size(), 2u);
}

// Without a definition there is nothing to fit the record to, so its abilities stay empty instead
// of being filled in. The hero must still answer questions such as its power, which does not fall
// below 1.
TEST_F(CharacterTest, AnUnknownKindLeavesItsRecordAlone) {
  const auto record = MakeRef<CharacterData>(987654, 12, 2, 1);
  const Character hero(record, false);

  EXPECT_FALSE(hero.IsSupportedInVersion());
  EXPECT_EQ(hero.Level(), 12);
  EXPECT_GE(hero.Power(), 1);
  EXPECT_EQ(record->baseId, 987654);
  EXPECT_TRUE(record->abilities.empty());
}

TEST_F(CharacterTest, ACopyIsIndependent) {
  const auto hero = HeroBuilder().Build();
  hero->SetCurrHealthLabel("Campaigns");
  hero->SetCurrHealth(40);

  const auto copy = hero->Copy();
  EXPECT_EQ(copy->CurrHealth(), 40);
  // Killing and upgrading the copy would show in the hero if the two shared health or ability
  // records.
  copy->Kill();
  copy->MoveAbility()->UpgradeAbilityParam(AbilityParamTypes::Cooldown);

  EXPECT_EQ(hero->CurrHealth(), 40);
  EXPECT_EQ(hero->MoveAbility()->Data().cooldownLevel, 0);
}

TEST_F(CharacterTest, ARewardNamesRankAndLevel) {
  const int32_t kind = HeroBuilder().BaseId();
  // The amount packs level and rank as level * 1000 + rank, so 5003 means level 5 at rank 3.
  PlayerReward gift(RewardType::hero, 5003, kind, 1);
  const Character hero(gift, {});
  EXPECT_EQ(std::pair(hero.Rank(), hero.Level()), std::pair(3, 5));
  // Agrees with one point per level and two for each rank above the first: 5 + 2 * 2 = 9.
  EXPECT_EQ(hero.FreeUpgradePoints(), 9);

  PlayerReward withoutLevel(RewardType::hero, 2, kind, 0);
  EXPECT_EQ(Character(withoutLevel, {}).Level(), 1);
  // An amount of 2 is rank 2 with level 0. The level is raised to 1, and the reward itself is
  // rewritten to 1 * 1000 + 2.
  EXPECT_EQ(withoutLevel.amount, 1002);
  EXPECT_EQ(Reports("with level 0"), 1);
}

TEST_F(CharacterTest, WearingASkinChangesTheSkinId) {
  const auto hero = HeroBuilder().Build();
  int changes = 0;
  hero->onSkinChanged.Add([&] { ++changes; });

  hero->SetArtifactToPosition(
      DefineArtifact(ArtifactTypes::Skin, ObjectRarity::Epic, {{StatModifierTypes::SetSkin, 4}}),
      ArtifactPositions::Skin);
  EXPECT_EQ(hero->SkinId(), 4);
  hero->SetArtifactToPosition({}, ArtifactPositions::Skin);
  EXPECT_EQ(hero->SkinId(), 0);
  EXPECT_EQ(changes, 2);
}

TEST_F(CharacterTest, RosterOrder) {
  const auto make = [](CharacterWorldStatus status, int32_t position, int32_t reservesPosition) {
    const auto hero = HeroBuilder().InParty(position).Build();
    hero->SetStatus(status);
    hero->SetReservesPosition(reservesPosition);
    return hero;
  };
  using enum CharacterWorldStatus;
  // Listed in the expected order. Party heroes go by party position, whatever their reserves
  // position (9 before 0), and reserves go by reserves position, whatever their party position (3
  // before 0).
  const std::vector roster = {make(Party, 1, 9),    make(Party, 4, 0),    make(Training, 0, 0), make(Init, 0, 0),
                              make(Reserves, 3, 1), make(Reserves, 0, 2), make(Mining, 0, 0)};
  // Neighbours are compared both ways, since a comparison that is not antisymmetric would break
  // sorting.
  for (size_t i = 1; i < roster.size(); ++i) {
    EXPECT_LT(roster[i - 1]->CompareTo(*roster[i]), 0) << i;
    EXPECT_GT(roster[i]->CompareTo(*roster[i - 1]), 0) << i;
  }
}

TEST_F(CharacterTest, PowerGrowsWithTiersArtifactsAndStatuses) {
  EXPECT_EQ(HeroBuilder().Level(11, 2, 1).Build()->Power(), 90);
  // A multiplier of 0 would leave no power, but the result is held at 1.
  EXPECT_EQ(HeroBuilder().Kind([](auto& kind) { kind.baseXpMultiplier = 0; }).Build()->Power(), 1);

  const auto hero = HeroBuilder().Build();
  EXPECT_EQ(hero->Power(), 65);
  Economy().characterBasePowerPerRarity[ObjectRarity::Rare] = 10;
  hero->SetArtifactToPosition(DefineArtifact(ArtifactTypes::Ring), ArtifactPositions::Finger);
  EXPECT_EQ(hero->Power(), 75);

  auto curse = PlainStatus();
  curse.levels[0].powerDiff = -0.5f;
  hero->InjectOverworldBattleRules(std::vector{BattleRule::CreateGeneralScenaryRule(DefineStatus(curse))},
                                   PlayerOptions::Attacker);
  // The curse takes half of 75, and 37.5 is rounded to 38.
  EXPECT_EQ(hero->Power(), 38);
}

TEST_F(CharacterTest, AFlatStatBonusIsNotMultiplied) {
  const auto hero = HeroBuilder().Kind([](auto& kind) { kind.power = 10; }).Build();
  hero->Data()->statLevels[0] = 2;
  EXPECT_EQ(hero->Attack(), 11);

  Afflict(*hero, {StatEffect(CharacterStats::Strength, ModifyTypes::Add, 5),
                  StatEffect(CharacterStats::Strength, ModifyTypes::Mult, 10)});
  // The percentage leaves the flat bonus alone: 11 raised by 10 percent is about 12, and 12 + 5 =
  // 17.
  EXPECT_EQ(hero->Attack(), 17);
  Afflict(*hero, {StatEffect(CharacterStats::Defense, ModifyTypes::Mult, -200)});
  // Minus 200 percent would push the stat below zero, so it stops at 1.
  EXPECT_EQ(hero->Defense(), 1);
}

TEST_F(CharacterTest, EachHealthLabelHasItsOwnWounds) {
  const auto hero = HeroBuilder().Build();
  int changes = 0;
  hero->onHealthChanged.Add([&] { ++changes; });

  hero->SetHealth("Campaigns", 10);
  hero->SetHealth("Campaigns", 10);
  // Setting the same health again raises no event.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(hero->GetHealth("PVP"), 100);
  hero->Heal("Campaigns", 0.25f);
  // Healing is a share of the maximum and not of the missing health: 10 + 0.25 * 100 = 35. The
  // next call would reach 125 and is cut to 100.
  EXPECT_EQ(hero->GetHealth("Campaigns"), 35);
  hero->Heal("Campaigns", 0.9f);
  EXPECT_EQ(hero->GetHealth("Campaigns"), 100);
  hero->SetCurrHealth(-5);
  EXPECT_EQ(hero->CurrHealth(), 0);
}

TEST_F(CharacterTest, AHealingContextHealsAllButTheCampaigns) {
  // The two campaign labels keep their 30 health through the refresh; the others go back to 100.
  for (const auto& [label, health] : {std::pair{"Story", 100}, {"PVP", 100}, {"Campaigns", 30}, {"G_Campaign", 30}}) {
    const auto hero = HeroBuilder().Build();
    hero->SetCurrHealthLabel(label);
    hero->SetCurrHealth(30);
    hero->RefreshStats();
    EXPECT_EQ(hero->CurrHealth(), health) << label;
  }
}

TEST_F(CharacterTest, WoundsStayInProportionAndRoundingNeverKills) {
  // Without this context the refresh would heal the hero fully and hide the proportion.
  const ScopedViewingContext battle(PlayerViewingContext::DEFAULT_DONT_HEAL, PlayerViewingContextSource::BattleManager);
  struct Case {
    int32_t health;
    float vitalityPercent;
    int32_t expected;
  };
  // Health follows the maximum: 40 of 100 becomes 60 of 150. For 1 at +150 percent, 2.5 is cut to
  // 2. For 1 at -70 percent, 0.3 is lifted to 1 so that a living hero stays alive, while 0 stays
  // 0.
  for (const Case c : {Case{40, 50, 60}, {1, 150, 2}, {0, 50, 0}, {100, -20, 80}, {1, -70, 1}}) {
    const auto hero = HeroBuilder().Build();
    hero->SetCurrHealth(c.health);
    Afflict(*hero, {StatEffect(CharacterStats::Vitality, ModifyTypes::Mult, c.vitalityPercent)});
    hero->RefreshStats();
    EXPECT_EQ(hero->CurrHealth(), c.expected) << c.health << " at " << c.vitalityPercent;
  }
}

TEST_F(CharacterTest, LeavingAWoundingContextHealsAtTheNextRead) {
  const auto hero = HeroBuilder().InParty(0).Build();
  {
    const ScopedViewingContext battle(PlayerViewingContext::DEFAULT_DONT_HEAL,
                                      PlayerViewingContextSource::BattleManager);
    hero->SetCurrHealth(10);
    EXPECT_EQ(hero->MissingHealth(), 90);
  }
  // The context ended with the block above. No refresh is called, so the read itself must notice
  // the change and heal.
  EXPECT_TRUE(hero->IsFullyHealed());
}

TEST_F(CharacterTest, VitalityAndLevelUpsKeepTheMissingHealth) {
  // Row 1 belongs to level 2, which 100 experience reaches, so the maximum goes from 100 to 110.
  StaticData().characterPerLevelProgressionObject->configs[1].statModifiers = {
      StatEffect(CharacterStats::Vitality, ModifyTypes::Add, 10)};
  const auto hero = HeroBuilder().Build();
  hero->SetCurrHealth(50);
  hero->Kill("Campaigns");

  hero->GainExperience(100, ExperienceSource::ConsumedXpItem);
  // The 50 missing points are kept: 110 - 50 = 60. A label at 0 is dead and gains nothing from the
  // level.
  EXPECT_EQ(hero->CurrHealth(), 60);
  EXPECT_EQ(hero->GetHealth("Campaigns"), 0);
  hero->UpdateVitalityLevel(2);
  // Vitality lifts the maximum to 121, and 121 - 50 = 71.
  EXPECT_EQ(std::pair(hero->CurrHealth(), hero->MaxHealth()), std::pair(71, 121));
}

TEST_F(CharacterTest, ALevelUpRightAfterAWoundingContextNeverLiftsHealthAboveItsMaximum) {
  StaticData().characterPerLevelProgressionObject->configs[1].statModifiers = {
      StatEffect(CharacterStats::Vitality, ModifyTypes::Add, 10)};
  const auto hero = HeroBuilder().InParty(0).Build();
  hero->SetHealth("Campaigns", 95);
  {
    const ScopedViewingContext battle(PlayerViewingContext::DEFAULT_DONT_HEAL,
                                      PlayerViewingContextSource::BattleManager);
    EXPECT_EQ(hero->MissingHealth(), 0);
  }

  // The first read after the context went heals to the new maximum, in the middle of the level-up.
  hero->GainExperience(100, ExperienceSource::ConsumedXpItem);

  // The healing already lands on 110; adding the level's 10 points on top would give 120. The
  // campaign label is not healed and keeps its 5 missing points: 95 + 10 = 105.
  EXPECT_EQ(std::pair(hero->CurrHealth(), hero->MaxHealth()), std::pair(110, 110));
  EXPECT_EQ(hero->GetHealth("Campaigns"), 105);
  EXPECT_TRUE(All(hero->Data()->healthProviders,
                  [](const auto& provider) { return provider->currHealth <= provider->relativeMaxHealth; }));
}

TEST_F(CharacterTest, CopiesGiveBackCampaignHealthButNeverStoryHealth) {
  const std::vector roster = {HeroBuilder().Serial(1).Build(), HeroBuilder().Serial(2).Build()};
  // The copies stand in the opposite order to the roster, so they have to be matched by serial id
  // and not by index.
  const std::vector copies = {roster[1]->Copy(), roster[0]->Copy()};
  copies[0]->SetCurrHealthLabel("Campaigns");
  copies[0]->SetCurrHealth(25);
  copies[1]->Kill();

  Character::PerformHealthTransfusion(copies, roster, "", true);

  EXPECT_EQ(roster[1]->GetHealth("Campaigns"), 25);
  EXPECT_EQ(roster[0]->GetHealth("Campaigns"), 100);
  EXPECT_TRUE(roster[0]->IsAlive());
  // The killed copy still had the Story label. Its health is not handed back, the original stays
  // alive, and the attempt is reported once.
  EXPECT_EQ(Reports("targetLabel is set to Story"), 1);
}

}  // namespace

}  // namespace velmora
