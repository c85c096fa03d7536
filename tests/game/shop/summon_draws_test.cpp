#include "game/shop/summon_test.h"

#include "game/data/consts/summon_consts.h"
#include "game/progress/kingdom/kingdom_level_mission.h"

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
  EXPECT_THAT(Draw(7), ElementsAre(0, 0, HEALER, SORCERESS, 0, HEALER, SORCERESS));
}

TEST_F(SummonDrawsTest, AGuaranteeThatTheTableCannotMeetGivesWay) {
  Daily().config->guaranteedHeroEveryPerRarityMap.legendary = 1;
  Daily().config->guaranteedHeroEvery = 2;
  const auto hero = testing::AnyOf(SWORDSMAN, SORCERESS, HEALER);
  EXPECT_THAT(Draw(4), ElementsAre(0, hero, 0, hero));
}

TEST_F(SummonDrawsTest, TheFeaturedHeroComesFirstAndEndsItsEvent) {
  Daily().config->guaranteedHeroEveryPerRarityMap.epic = 2;
  Daily().config->guaranteedFeaturedHeroEveryPerRarityMap.uncommon = 2;
  Feature("a", FeaturedHeroType::ExplicitHero, SWORDSMAN);
  EXPECT_THAT(Draw(4), ElementsAre(0, SWORDSMAN, HEALER, 0));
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
  EXPECT_EQ(mission->GetProgressString(), "2/3");
  Draw(1);
  EXPECT_TRUE(mission->IsCompleted());
}

}  // namespace
}  // namespace velmora
