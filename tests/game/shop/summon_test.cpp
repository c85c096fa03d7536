/*
 * Checks how the player's list of summons is put together and what is kept with each summon over
 * time. The list is built from the definitions, the taverns unlocked and the running season, while
 * counters and featured heroes belong to the player. Many tests therefore change the definitions
 * or the clock, then reload or refresh, and look at what survived.
 */
#include "game/shop/summon_test.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/seasons/season_config.h"
#include "game/progress/story/stars_flags.h"
#include "support/fakes/fake_ads_manager.h"
#include "support/fakes/fake_device_notifications_helper.h"
#include "support/fakes/fake_season_backend.h"

namespace velmora {
namespace {

TEST_F(SummonTest, TheListFollowsTheDefinitionsAndKeepsCounters) {
  const auto ids = [&] {
    return Select(Summons().SummonsData(), [](const auto& summon) { return summon->config->fixedId; });
  };
  // Deep copies, so that changing the id or the unlock condition leaves the daily config as it is.
  const Ref<SummonConfigData> later = daily->DeepCopy(), tavern = daily->DeepCopy();
  later->fixedId = 2;
  later->unlockCondition = {SummonUnlockConditionType::StageCompleted, "0-1"};
  tavern->fixedId = 3;
  tavern->tavernData.isUnlockableByTavern = true;
  Definitions().fixedSummons.push_back(later);
  Definitions().unlockableSummons = {tavern};
  Daily().summonsSinceLastHero = 4;
  Summons().HandleNewTavernUnlocked(TavernType::RudodororTavern);
  Session().Reload();
  // Summon 2 is still locked behind its stage, while 3 came with the tavern and outlived the
  // reload.
  EXPECT_THAT(ids(), ElementsAre(1, 3));

  Get<IGameProgressManager>().CompleteStage({.stageID = "0-1", .starsFlags = StarsFlags::StageCompleted});
  // Completing the stage adds summon 2 at the end without a reload, and the daily counter keeps
  // its 4.
  EXPECT_THAT(ids(), ElementsAre(1, 3, 2));
  EXPECT_EQ(Daily().summonsSinceLastHero, 4);

  Definitions().fixedSummons = {daily};
  Session().Reload();
  // Summon 2 goes once its definition is gone; 3 stays, as it is defined among the unlockable
  // ones.
  EXPECT_THAT(ids(), ElementsAre(1, 3));
  Session().StartNewGame();
  EXPECT_THAT(ids(), ElementsAre(1));
}

TEST_F(SummonTest, EachSeasonBringsItsOwnSummon) {
  StaticData().milestones.seasonsUnlockStageId = "0-1";
  for (const int day : {0, 1}) {
    const auto season = MakeRef<SeasonConfig>();
    season->id = "season" + std::to_string(day);
    // The two seasons follow each other without a gap: day 0 to 1, then day 1 to 2.
    season->startDate = ToTimestamp(clock.Now().AddDays(day));
    season->endDate = ToTimestamp(clock.Now().AddDays(day + 1));
    season->summonConfig = daily->DeepCopy();
    season->summonConfig->fixedId = 50 + day;
    Get<FakeSeasonBackend>().seasons.push_back({season});
  }
  Get<IGameProgressManager>().CompleteStage({.stageID = "0-1", .starsFlags = StarsFlags::StageCompleted});

  for (const int32_t fixedId : {50, 51}) {
    Session().Reload();
    Loop().RunFor(3);
    ASSERT_EQ(Summons().SummonsData().size(), 2u);
    EXPECT_EQ(Summons().SummonsData()[1]->config->fixedId, fixedId);
    // The clock stands exactly at the season's start on both rounds, so a whole day of 86400
    // seconds is left.
    EXPECT_EQ(Summons().SummonsData()[1]->TimeUntilLimitExpires(), 86400);
    clock.Advance(TimeSpan::FromDays(1));
    Loop().RunFor(3);
  }
  Session().Reload();
  EXPECT_EQ(Summons().SummonsData().size(), 1u);
}

TEST_F(SummonTest, FreeSummonsComeByTimerOrByAdvert) {
  EXPECT_TRUE(Summons().HasFreeSummons());
  Daily().UseFreeSummon();
  // The reload shows that the use of the free summon was saved.
  Session().Reload();
  EXPECT_FALSE(Summons().HasFreeSummons());
  EXPECT_EQ(Get<FakeDeviceNotificationsHelper>().scheduled.at({"ln_summon", "free_summon_1"}).secondsFromNow, 86400);

  Daily().config->allowAds = Get<FakeAdsManager>().isAdReady = true;
  EXPECT_TRUE(Summons().HasFreeSummons());
  Me().AddItemToInventory(*DefineItem(ItemType::Collectible, 927, 1), 25);
  // The 25 tokens pay for two summons. Once the player can pay, the advert no longer counts as a
  // free summon.
  EXPECT_EQ(Summons().CountPossibleSummons(*daily), 2);
  EXPECT_FALSE(Summons().HasFreeSummons());
}

TEST_F(SummonTest, TheBoostNeitherOutlivesItsEventNorCompounds) {
  const int32_t plainTotal = PlayerSummonManager::SumTotalWeights(Summons().GetAllRewardProbabilities(Daily()));
  // Measured anew on each call, as the weight added over the total taken before any hero was
  // featured.
  const auto boost = [&] {
    return PlayerSummonManager::SumTotalWeights(Summons().GetAllRewardProbabilities(Daily())) - plainTotal;
  };
  EXPECT_EQ(Feature("a", FeaturedHeroType::ExplicitHero, HEALER), HEALER);
  EXPECT_EQ(boost(), 20);
  EXPECT_NE(Feature("b", FeaturedHeroType::ExplicitHero, HEALER), HEALER) << "featured too lately";
  // The second event replaces the first one's boost; adding to it would give 40.
  EXPECT_EQ(boost(), 20);

  clock.Advance(TimeSpan::FromDays(2));
  // The boost is gone as soon as the event's time is over, even before the refresh removes its
  // data.
  EXPECT_EQ(boost(), 0);
  Summons().RefreshFeaturedHeroEvents();
  EXPECT_FALSE(Daily().featuredHeroEventData);
}

TEST_F(SummonTest, FeaturedHeroesTakeTurnsAndSurviveAnUpdate) {
  Recruit(SWORDSMAN);
  Recruit(HEALER);
  // SORCERESS is the one not yet recruited; the hero id passed in does not decide for this type.
  EXPECT_EQ(Feature("a", FeaturedHeroType::MissingHero, SWORDSMAN), SORCERESS);
  Daily().summonsSinceLastFeaturedHero = 5;
  // Event data from another client version makes the refresh rebuild it, which must keep the
  // chosen hero and the counter and must not boost the weight a second time.
  Daily().featuredHeroEventData->clientVersion = "1.0";
  Summons().RefreshFeaturedHeroEvents();
  EXPECT_EQ(Daily().featuredHeroEventData->selectedHeroId, SORCERESS);
  EXPECT_EQ(Daily().PossibleRewards().rewardProbabilities[0]->weight, 30);
  EXPECT_EQ(Daily().summonsSinceLastFeaturedHero, 5);

  Feature("b", FeaturedHeroType::MaxOrbs);
  Feature("c", FeaturedHeroType::Random);
  // Three events gave three different heroes, each type passing over those featured lately.
  EXPECT_THAT(Me().Data().latestFeaturedHeroes, testing::UnorderedElementsAre(SWORDSMAN, SORCERESS, HEALER));
  EXPECT_NE(Feature("d", FeaturedHeroType::Random), WANDERER);
  // With the three turns used up a fourth event still finds a hero, and the list does not grow to
  // four.
  EXPECT_EQ(Me().Data().latestFeaturedHeroes.size(), 3u);
}

}  // namespace
}  // namespace velmora
