/*
 * Performs tavern summons one after another and checks the order in which guarantees, featured
 * heroes and the tutorial hero decide a draw. The tests change the daily summon's config in place,
 * then draw and compare the sequence of hero ids. Counters carry over from draw to draw, so a
 * sequence holds only when it starts from a fresh fixture. The last tests go through the paid and
 * free entry points, which add saving, analytics and waiting times.
 */
#include "game/shop/summon_test.h"

#include "game/data/consts/summon_consts.h"
#include "game/progress/kingdom/kingdom_level_mission.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/session/i_save_game_service.h"
#include "game/shop/summons/tavern_summons.h"

namespace velmora {
namespace {

class SummonDrawsTest : public SummonTest {
 protected:
  // The heroes that come, with 0 for any other reward.
  std::vector<int32_t> Draw(int times) {
    std::vector<int32_t> heroes;
    while (Count(heroes) < times) heroes.push_back(Summons().PerformSummon(Daily()).reward->itemId);
    return heroes;
  }
};

TEST_F(SummonDrawsTest, TheRarestGuaranteeThatIsDueWins) {
  Daily().config->guaranteedHeroEveryPerRarityMap.rare = 3;
  Daily().config->guaranteedHeroEveryPerRarityMap.epic = 3;
  // Both guarantees fall due on draw 3 and the epic HEALER wins. The rare one stays due and brings
  // SORCERESS on draw 4. Each then counts from its own last hero: epic is due again on draw 6,
  // rare on draw 7.
  EXPECT_THAT(Draw(7), ElementsAre(0, 0, HEALER, SORCERESS, 0, HEALER, SORCERESS));
}

TEST_F(SummonDrawsTest, AGuaranteeThatTheTableCannotMeetGivesWay) {
  // Legendary is due on every draw, but the table has no such hero, so it must neither block the
  // draw nor use up the plain guarantee, which still brings a hero on draws 2 and 4.
  Daily().config->guaranteedHeroEveryPerRarityMap.legendary = 1;
  Daily().config->guaranteedHeroEvery = 2;
  const auto hero = testing::AnyOf(SWORDSMAN, SORCERESS, HEALER);
  EXPECT_THAT(Draw(4), ElementsAre(0, hero, 0, hero));
}

TEST_F(SummonDrawsTest, TheFeaturedHeroComesFirstAndEndsItsEvent) {
  Daily().config->guaranteedHeroEveryPerRarityMap.epic = 2;
  Daily().config->guaranteedFeaturedHeroEveryPerRarityMap.uncommon = 2;
  Feature("a", FeaturedHeroType::ExplicitHero, SWORDSMAN);
  // On draw 2 the featured and epic guarantees are both due; the featured hero comes and HEALER
  // waits until draw 3. Draw 4 would be the featured guarantee's turn again, but the event ended
  // with SWORDSMAN.
  EXPECT_THAT(Draw(4), ElementsAre(0, SWORDSMAN, HEALER, 0));
  // A refresh must not bring the finished event back to life.
  Summons().RefreshFeaturedHeroEvents();
  EXPECT_FALSE(Daily().featuredHeroEventData->IsActive());
}

TEST_F(SummonDrawsTest, TheTutorialHeroComesOnceAndThenTheTableDrawsAsBefore) {
  const int32_t tutorialHero = GameConsts::Summon::SUMMON_TUTORIAL_HERO_ID;
  Daily().config->possibleRewards.rewardProbabilities.push_back(
      MakeRef<RewardProbability>(Reward(RewardType::hero, 1001, tutorialHero), 1, 0));
  EXPECT_THAT(Draw(2), ElementsAre(tutorialHero, 0));

  Session().Reload();
  EXPECT_THAT(Draw(2), ElementsAre(0, 0));
}

// The castle's "Summon 5 times" counts the draws themselves, whatever they give and whoever makes them.
TEST_F(SummonDrawsTest, EveryDrawCountsForTheCastlesSummonMission) {
  const Ref<IKingdomLevelMission> mission =
      KingdomLevelMission::Create({.missionType = KingdomLevelMissionType::SummonHeroes, .counter = 3}, 2);
  Daily().config->guaranteedHeroEvery = 2;
  Draw(2);
  // One of these two draws gave a diamond; counting heroes alone would read 1/3.
  EXPECT_EQ(mission->GetProgressString(), "2/3");
  Draw(1);
  EXPECT_TRUE(mission->IsCompleted());
}

// A paid summon grants every draw before any reveal and saves once: here a diamond, then the hero that the guarantee
// brings, which is new to the player.
TEST_F(SummonDrawsTest, APaidSummonGrantsEachDrawThenSavesOnce) {
  Daily().config->guaranteedHeroEvery = 2;
  // Balances and save requests are compared with their values before the summon, so what the
  // fixture starts with does not matter.
  const int64_t diamonds = Me().Diamonds();
  const size_t heroes = Me().AllCharacters().size();
  const int saves = Session().urgentSaveRequests;
  const std::vector<SummonDraw> draws =
      TavernSummons::Perform(Me(), Daily(), 2, SummonPayment::Brew, RewardedAdSummons::NA,
                             {.summons = Summons(),
                              .analytics = Analytics(),
                              .saves = Get<ISaveGameService>(),
                              .seasons = Get<ISeasonManager>()});

  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(std::pair(draws[0].summonNumber, draws[1].summonNumber), std::pair(1, 2));
  EXPECT_EQ(draws[0].reward->rewardType, RewardType::diamond);
  EXPECT_TRUE(draws[1].isNewHero);
  EXPECT_EQ(Me().Diamonds(), diamonds + 1);
  EXPECT_EQ(Me().AllCharacters().size(), heroes + 1);
  EXPECT_THAT(Analytics().CallsOf("ReportRecruit"),
              ElementsAre(HasSubstr(GameConsts::Summon::Analytics::GAME_SOURCE_SUMMON_BREW)));
  EXPECT_EQ(Session().urgentSaveRequests, saves + 1);

  // Paying is a call of its own, separate from Perform: 10 of the 25 are taken and 15 stay.
  DefineItem(ItemType::Collectible, 9700, 1);
  Me().AddItemToInventory(ItemType::Collectible, 9700, 25);
  TavernSummons::PayWithBrew(Me(), 9700, 10);
  EXPECT_EQ(Me().ItemAmount(ItemType::Collectible, 9700), 15);
}

// The free draw is taken once a wait, and a summon without one never draws for free.
TEST_F(SummonDrawsTest, TheFreeDrawIsTakenOnlyWhenItsWaitIsOver) {
  Daily().config->timeBetweenFreeSummonSeconds = 3600;
  Daily().lastFreeSummonTime = 0;
  ASSERT_TRUE(TavernSummons::UseFree(Daily()));
  EXPECT_EQ(Daily().TimerUntilFreeSummonIsReady(), 3600);
  EXPECT_FALSE(TavernSummons::UseFree(Daily()));

  clock.Advance(TimeSpan::FromSeconds(3599));
  EXPECT_FALSE(TavernSummons::UseFree(Daily()));
  // The refused try one second early did not restart the wait, or this would read 3600 again.
  EXPECT_EQ(Daily().TimerUntilFreeSummonIsReady(), 1);
  clock.Advance(TimeSpan::FromSeconds(1));
  EXPECT_TRUE(TavernSummons::UseFree(Daily()));

  // A wait of zero means no free draws at all, not a free draw every time. The last time is
  // cleared so that the draw just taken cannot be the reason for the refusal.
  Daily().config->timeBetweenFreeSummonSeconds = 0;
  Daily().lastFreeSummonTime = 0;
  EXPECT_FALSE(TavernSummons::UseFree(Daily()));
}

}  // namespace
}  // namespace velmora
