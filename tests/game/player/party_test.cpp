/*
 * Covers what the player does with a group of heroes: healing, experience, ranking up, training,
 * trading tomes and recruiting with orbs. Most tests recruit heroes into an empty new game, act
 * through the player or a helper that is handed the player, and compare balances and hero state
 * before and after. Health is kept per label, so a hero may be dead in one mode and alive in
 * another. Where an action can be refused, the tests also check that nothing was taken.
 */
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/fractioned_recruit.h"
#include "game/heroes/training/hero_training.h"
#include "game/heroes/training/tome_exchange.h"
#include "game/heroes/training/training_costs.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/item_ids.h"
#include "game/progress/quests/quest_progress.h"
#include "game/save/player_data.h"
#include "tests/game/player/player_test.h"

namespace velmora {

namespace {

using PartyTest = PlayerTest;

TEST_F(PartyTest, HealingHelpsTheLivingAndRevivingTheDead) {
  const Ref<Character> hurt = Recruit();
  const Ref<Character> dead = Recruit();
  const int32_t full = hurt->MaxHealth();
  // The values go to the party in order, so the first recruit is left with 1 health and the second
  // is dead.
  Me().UpdatePartyHP({1, 0});
  EXPECT_FALSE(Me().IsFullyHealed());

  Me().PartialHealParty(0.5f);
  EXPECT_EQ(hurt->CurrHealth(), 1 + full / 2);
  EXPECT_FALSE(dead->IsAlive());

  // Reviving touches the dead alone: the hurt hero keeps 1 + full / 2, while the dead one gets a
  // tenth of its full health.
  Me().ReviveParty(0.1f);
  EXPECT_EQ(hurt->CurrHealth(), 1 + full / 2);
  EXPECT_EQ(dead->CurrHealth(), full / 10);

  Me().HealParty();
  EXPECT_TRUE(Me().IsFullyHealed());
}

TEST_F(PartyTest, RestIsRecommendedAtAThirdOfHealthAndTheFallenAreCounted) {
  const Ref<Character> hero = Recruit();
  Recruit();
  const int32_t full = hero->MaxHealth();
  // The cast drops the fraction, so this is the highest whole health within 30%. With a full
  // health of 105 it is 31: 32 needs no rest, 31 does. One such hero is enough, as the other is at
  // full health.
  const auto third = static_cast<int32_t>(0.3f * static_cast<float>(full));
  Me().UpdatePartyHP({third + 1, full});
  EXPECT_FALSE(Me().RecommendRest());
  EXPECT_FALSE(Me().HaveDeadPartyCharacters());
  Me().UpdatePartyHP({third, full});
  EXPECT_TRUE(Me().RecommendRest()) << "at 30% exactly";

  // Counted from the roster instead of written as 2, so the check holds whatever else the player
  // owns.
  const auto owned = static_cast<int32_t>(Me().AllCharacters().size());
  EXPECT_EQ(Me().CountAliveCharacters("Story"), owned);
  Me().UpdatePartyHP({0, full});
  EXPECT_TRUE(Me().HaveDeadPartyCharacters());
  EXPECT_EQ(Me().CountAliveCharacters("Story"), owned - 1);
  EXPECT_EQ(Me().CountAliveCharacters("Campaigns"), owned) << "the story's wounds are not the campaigns'";
}

TEST_F(PartyTest, TheInnOpensWithItsQuest) {
  EXPECT_FALSE(Me().IsInnAllowed());
  // The save shares this object with the test, so the later status changes reach the player
  // without another push.
  const auto progress = MakeRef<QuestProgress>(3);
  Me().Data().playerQuestsProgress.push_back(progress);
  progress->status = QuestStatus::InProgress;
  EXPECT_FALSE(Me().IsInnAllowed());
  progress->status = QuestStatus::Completed;
  EXPECT_TRUE(Me().IsInnAllowed());
}

TEST_F(PartyTest, HealthLabelsArePushedAndPopped) {
  const Ref<Character> hero = Recruit();
  Me().PushAndSetHealthLabelForAllCharacters("Campaigns");
  Me().PushAndSetHealthLabelForAllCharacters("PVP");
  // The stack was Story, Campaigns, PVP. This pop brings Campaigns back, so the Kill below counts
  // for that label and leaves the hero alive in the story.
  Me().PopAndSetHealthLabelForAllCharacters();
  hero->Kill();
  EXPECT_FALSE(hero->IsAliveWithLabel("Campaigns"));

  Me().PopAndSetHealthLabelForAllCharacters();
  // One pop more than there were pushes: the bottom label, Story, must stay in place.
  Me().PopAndSetHealthLabelForAllCharacters();
  EXPECT_EQ(hero->CurrHealthLabel(), "Story");
  EXPECT_TRUE(Me().IsAlive());
}

TEST_F(PartyTest, ExperienceIsSharedAmongSurvivorsRoundedUp) {
  const Ref<Character> survivor = Recruit();
  const Ref<Character> maxed = Recruit(SWORDSMAN, 10);
  Recruit();
  const Ref<Character> fallen = Recruit();

  // 100 over three heroes is 33.3, rounded up to 34 for each. The maxed hero still counts as a
  // sharer although it gains nothing, so the survivor does not get 50. The fourth recruit is not
  // on the list.
  EXPECT_EQ(Me().SpreadExperienceToParty(100, std::vector{1, 2, 3}, true), 34);
  EXPECT_EQ(survivor->ExperienceTowardsNextLevel(), 34);
  EXPECT_EQ(maxed->ExperienceTowardsNextLevel(), 0);
  EXPECT_EQ(fallen->ExperienceTowardsNextLevel(), 0);
  EXPECT_EQ(Me().Data().experienceTowardsNextLevel, 0);
  // An empty list must give 0 and not divide by the number of heroes.
  EXPECT_EQ(Me().SpreadExperienceToParty(100, std::vector<int32_t>{}, true), 0);
}

TEST_F(PartyTest, ALevelUpIsForwardedOnceHoweverOftenTheRosterIsRebuilt) {
  const Ref<Character> hero = Recruit();
  // Rebuilding twice would show up as several level-ups below if each rebuild added another
  // forwarding handler. The entry for 99 must not add a level-up either.
  Me().UpdateCharactersData();
  Me().UpdateCharactersData();
  const int& levelUps = Raises(Me().onCharacterLevelUp);
  Me().SpreadExperience({{hero->SerialId(), 100}, {99, 100}});

  EXPECT_EQ(levelUps, 1);
}

TEST_F(PartyTest, TheClosestToARankIsTheLastOfThoseWhoNeedFewestOrbs) {
  const Ref<Character> far = Recruit(SWORDSMAN);
  const Ref<Character> near = Recruit(ARCHER);
  const Ref<Character> alsoNear = Recruit(ARCHER);
  const Ref<Character> atLastRank = Recruit(SORCERESS, 151, 6);
  // Orbs belong to a kind of hero, not to one hero, so both archers need the same 3 and tie. The
  // later one in the list wins.
  Me().AddEvoItem(ARCHER, 7, "test");

  EXPECT_EQ(Me().OrbsNeededToRankUp(*near), 3);
  EXPECT_EQ(Me().ClosestCharacterToRankUp({atLastRank, near, alsoNear, far, atLastRank}), alsoNear);
  // A hero at the last rank is chosen when there is nobody else, and an empty list gives a null
  // result.
  EXPECT_EQ(Me().ClosestCharacterToRankUp({atLastRank}), atLastRank);
  EXPECT_FALSE(Me().ClosestCharacterToRankUp({}));
}

TEST_F(PartyTest, EnoughOrbsLightTheBadgeOfAHeroWhoCanRankUp) {
  const Ref<Character> hero = Recruit(SWORDSMAN, 10);
  // The flag is cleared first, so that a badge left over from recruiting cannot hide what the orbs
  // do. Nine orbs are one short of the ten this hero needs.
  hero->SetShouldShowUpgradable(false);
  Me().AddEvoItem(SWORDSMAN, 9, "test");
  EXPECT_FALSE(hero->ShouldShowUpgradable());
  Me().AddEvoItem(SWORDSMAN, 1, "test");
  EXPECT_TRUE(Me().CanRankUpAnyHero(Me().Party(), true));

  hero->Kill();
  EXPECT_FALSE(Me().CanRankUpAnyHero(Me().Party(), true));
}

TEST_F(PartyTest, TrainingTakesOverThePreviewCopy) {
  const Ref<Character> hero = Recruit(SWORDSMAN, 10);
  const Ref<Character> preview = hero->Copy();
  preview->AutoSpendPoints();
  // Without a difference between the two, the comparison after training would pass even if nothing
  // was copied.
  ASSERT_LT(preview->UpgradePoints(), hero->UpgradePoints());
  Me().TrainCharacter(*hero, *preview, TrainingCosts());

  // Reading the hero back from a reload shows that the training reached the save and not just the
  // hero in memory.
  EXPECT_EQ(Session().Reload().Party()[0]->UpgradePoints(), preview->UpgradePoints());
  EXPECT_EQ(Analytics().Count("ReportTrainCharacterEvent"), 1);
}

TEST_F(PartyTest, TrainingPaysItsGoldDummiesAndTomesOfItsClass) {
  const Ref<Character> hero = Recruit(SWORDSMAN, 10);
  const Ref<Character> preview = hero->Copy();
  preview->AutoSpendPoints();
  const int32_t wisdom = ConsumableItemSystem::TomeClassAndTypeToItemId(TomeType::Advanced, TomeClass::Wisdom);
  const int32_t basic = ConsumableItemSystem::TomeClassAndTypeToItemId(TomeType::Basic, TomeClass::Wisdom);
  Me().AddItemToInventory(PurchaseableItemTypes::Tome, wisdom, 5);
  Me().AddItemToInventory(PurchaseableItemTypes::Tome, basic, 1);
  Me().AddGold(300);
  IPlayerEnergyManager& dummies = Get<IEnergyManagerProvider>().GetEnergyManager(EnergyType::Train);
  const int64_t gold = Me().Gold();
  const int32_t energy = dummies.EnergyRemaining();
  // Spending energy stops at zero, so with fewer than 2 dummies the exact difference below could
  // not be checked.
  ASSERT_GE(energy, 2);

  TrainingCosts costs;
  costs.AddGold(250);
  costs.AddTrainingDummies(2);
  // The costs name a type of tome but no class. The class comes from the hero: the swordsman uses
  // up 3 of 5 Wisdom tomes, and the basic one stays.
  costs.AddTomes(TomeType::Advanced, 3);
  HeroTraining::PayAndTrain(Me(), dummies, *hero, *preview, costs);

  EXPECT_EQ(Me().Gold(), gold - 250);
  EXPECT_EQ(dummies.EnergyRemaining(), energy - 2);
  EXPECT_EQ(Me().ItemAmount(PurchaseableItemTypes::Tome, wisdom), 2);
  EXPECT_EQ(Me().ItemAmount(PurchaseableItemTypes::Tome, basic), 1);
  EXPECT_EQ(hero->UpgradePoints(), preview->UpgradePoints());
}

TEST_F(PartyTest, TomeExchangeTradesTomesForGoldOrChangesNothing) {
  const int32_t basic = ConsumableItemSystem::TomeClassAndTypeToItemId(TomeType::Basic, TomeClass::Wisdom);
  const int32_t advanced = ConsumableItemSystem::TomeClassAndTypeToItemId(TomeType::Advanced, TomeClass::Wisdom);
  Me().AddItemToInventory(PurchaseableItemTypes::Tome, basic, 7);
  Me().AddGold(500);
  const int64_t gold = Me().Gold();
  const int32_t advancedHeld = Me().ItemAmount(PurchaseableItemTypes::Tome, advanced);

  struct Case {
    int32_t given, exchanges;
    int64_t cost;
  };
  // No exchange, a purse one short, more tomes given than held.
  for (const Case c : {Case{6, 0, 10}, Case{6, 2, gold + 1}, Case{8, 2, 10}}) {
    EXPECT_FALSE(TomeExchange::Exchange(Me(), TomeClass::Wisdom, TomeType::Basic, c.given, TomeType::Advanced,
                                        c.exchanges, c.cost));
    EXPECT_EQ(Me().Gold(), gold);
    EXPECT_EQ(Me().ItemAmount(PurchaseableItemTypes::Tome, basic), 7);
    EXPECT_EQ(Me().ItemAmount(PurchaseableItemTypes::Tome, advanced), advancedHeld);
  }

  // The numbers are totals, not amounts per exchange: 6 tomes go, 2 come back and the price is
  // paid once. A price equal to the whole purse is accepted.
  EXPECT_TRUE(TomeExchange::Exchange(Me(), TomeClass::Wisdom, TomeType::Basic, 6, TomeType::Advanced, 2, gold));
  EXPECT_EQ(Me().Gold(), 0);
  EXPECT_EQ(Me().ItemAmount(PurchaseableItemTypes::Tome, basic), 1);
  EXPECT_EQ(Me().ItemAmount(PurchaseableItemTypes::Tome, advanced), advancedHeld + 2);
}

TEST_F(PartyTest, AHeroJoinsForItsOrbsOnlyWhenItsPriceIsHeld) {
  constexpr int32_t cost = 30;
  StaticData().charactersBaseData->GetCharacterBaseById(ARCHER)->fractionCost = cost;
  // The hero is built without an owner and outside the roster. It joins when Recruit succeeds.
  const auto archer = MakeRef<Character>(ARCHER, 1, Weak<IPlayer>(), 1);
  Me().AddEvoItem(ARCHER, cost - 1, "Test");
  const size_t heroes = Me().AllCharacters().size();

  EXPECT_FALSE(FractionedRecruit::Recruit(Me(), archer, Analytics()));
  EXPECT_EQ(Me().AllCharacters().size(), heroes);
  EXPECT_EQ(Me().GetEvoItemBalance(ARCHER), cost - 1);

  // 29 + 3 = 32 orbs, so paying 30 leaves 2.
  Me().AddEvoItem(ARCHER, 3, "Test");
  EXPECT_TRUE(FractionedRecruit::Recruit(Me(), archer, Analytics()));
  EXPECT_EQ(Me().AllCharacters().size(), heroes + 1);
  EXPECT_EQ(Me().GetEvoItemBalance(ARCHER), 2);
  EXPECT_EQ(Analytics().Count("ReportRecruit"), 1);

  // Its kind is the player's now: it cannot join twice, and the orbs stay.
  Me().AddEvoItem(ARCHER, cost, "Test");
  EXPECT_FALSE(FractionedRecruit::Recruit(Me(), archer, Analytics()));
  EXPECT_EQ(Me().GetEvoItemBalance(ARCHER), cost + 2);
}

}  // namespace

}  // namespace velmora
