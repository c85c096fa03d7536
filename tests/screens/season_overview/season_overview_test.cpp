#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/assets/assets.h"
#include "engine/controls/toggle.h"
#include "engine/scene/scene_manager.h"
#include "engine/view.h"
#include "game/arena/challenges/arena_challenge.h"
#include "game/arena/challenges/arena_challenge_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/progress/seasons/season_config.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/shop/summons/summon_definitions.h"
#include "journeys/saved_game.h"
#include "screens/home/quests/side_quests_visuals.h"
#include "screens/season_overview/view/season_overview_screen.h"
#include "screens/shop/summons/summon_list.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

const std::string LATE_SAVE = ReadSavedGame("late_game.json");

// The late player in the kingdom, in the Season of Skies, whose boosted heroes are 22, 72, 161 and 98.
class SeasonOverviewTest : public ScreenTest {
 protected:
  SeasonOverviewTest() : ScreenTest(HourAfterSaving(LATE_SAVE)) {}

  void SetUp() override {
    StartFromSave(LATE_SAVE);
    LoadScene("KingdomScene");
    driver.Run(2);
  }

  Container& Kingdom() const { return driver.GetEngine().Scenes().ActiveScene()->GetContainer(); }
  ISeasonOverviewController& Controller() { return Kingdom().Resolve<ISeasonOverviewController>(); }
  void Open(SeasonsScreenTabs tab) {
    Controller().ShowTab(tab);
    driver.Wait("\"Season of Skies\"");
    driver.Run(1);
  }
  SceneObject& Screen() { return Find<SeasonOverviewScreen>()->Object(); }
  template <class T>
  Weak<T> Find() {
    for (const auto& scene : driver.GetEngine().Scenes().Scenes()) {
      if (const Weak<T> found = scene->Root().template GetInChildren<T>()) return found;
    }
    return {};
  }
  int32_t ActiveTab() { return Find<SeasonOverviewScreen>()->ActiveTabIndex(); }
  SeasonalChallengesData& Challenges() { return GetContainer().Resolve<ISeasonManager>().GetSeasonalChallengesData(); }
};

TEST_F(SeasonOverviewTest, AnOpenOverviewSwitchesToTheTabAskedForWithoutLoadingAgain) {
  Open(SeasonsScreenTabs::SeasonalQuests);
  EXPECT_EQ(ActiveTab(), 2);
  EXPECT_TRUE(driver.Sees("\"Tireless I\""));
  const SceneObject* screen = &Screen();

  Controller().ShowTab(SeasonsScreenTabs::Challenges);
  driver.Run(1);
  EXPECT_EQ(ActiveTab(), 3);
  EXPECT_EQ(&Screen(), screen) << "the scene is loaded once and kept";
  EXPECT_TRUE(driver.Sees("\"Meet the Favourites I\""));
  // Every challenge of the season can be tried, and the tab says how many.
  EXPECT_EQ(Find<SeasonOverviewScreen>()
                ->Object()
                .Find("window/allToggles/challengesTab/badge/number/numberText")
                ->Get<Text>()
                ->GetText(),
            "3");

  Controller().ShowTab(SeasonsScreenTabs::DailyQuests);
  driver.Run(1);
  EXPECT_EQ(ActiveTab(), 1);
  TakePicture(driver, "season_daily_quests");
}

// The listed heroes are fresh copies; ownership is the player's having a hero of the kind.
TEST_F(SeasonOverviewTest, ABoostedHeroThePlayerHasIsMarkedOwnedAndTheOthersOfferTheirSummon) {
  Me().AddCharacterToReserves(Character::CreateWithBaseInitials(72));
  Open(SeasonsScreenTabs::BoostedHeroes);
  const auto view = Find<SeasonalBoostedHeroesView>();
  ASSERT_TRUE(view);
  std::vector<int32_t> ids;
  for (const auto& holder : view->Holders()) {
    if (!holder->Object().IsActiveSelf()) continue;
    ids.push_back(holder->Hero()->BaseId());
    EXPECT_EQ(holder->Hero()->Level(), 1);
    const bool owned = holder->Hero()->BaseId() == 72;
    EXPECT_EQ(holder->Object().Find("Node/owned")->IsActiveSelf(), owned) << holder->Hero()->BaseId();
    EXPECT_EQ(holder->Object().Find("Node/summon")->IsActiveSelf(), !owned) << holder->Hero()->BaseId();
  }
  EXPECT_THAT(ids, testing::ElementsAre(22, 72, 161, 98));
  EXPECT_EQ(view->Object().Find("description")->Get<Text>()->GetText(),
            "The Seasonal Boosted heroes get +15%\nto all stats for the duration of the season!");

  // A missing hero's summon opens the season's summon in the tavern.
  driver.Tap("slot0/Node/summon");
  driver.Run(2);
  EXPECT_THAT(driver.Look(), testing::HasSubstr("tavern"));
}

// The season's quest lists offer its summon above their quests; the quest log, outside the season, does not.
TEST_F(SeasonOverviewTest, TheSeasonsQuestListsOfferItsSummonThatOpensTheTavern) {
  Open(SeasonsScreenTabs::SeasonalQuests);
  const auto lists = Screen().GetAllInChildren<SideQuestsVisuals>();
  const auto shown = std::ranges::find_if(lists, [](const auto& list) { return list->Object().IsActive(); });
  ASSERT_NE(shown, lists.end());
  const auto summon = (*shown)->Object().GetInChildren<SummonListItemView>();
  ASSERT_TRUE(summon);
  EXPECT_TRUE(summon->Object().IsActive());
  ASSERT_TRUE(summon->ViewModel());
  EXPECT_TRUE(driver.Sees("\"" + summon->ViewModel()->title + "\""));
  TakePicture(driver, "season_quests_summon");

  driver.Tap("\"" + summon->ViewModel()->title + "\"");
  driver.Run(2);
  EXPECT_THAT(driver.Look(), testing::HasSubstr("tavern"));
}

// The steps are reached by the share of the season's challenges won, and each pays once.
TEST_F(SeasonOverviewTest, AChallengeRewardStepIsReadyOnceItsShareIsWonAndPaysOnce) {
  // A third of the nine wins that three challenges at three tiers give.
  Challenges().completedSeasonalChallengesCount = 3;
  Open(SeasonsScreenTabs::Challenges);
  auto& model = driver.GetEngine()
                    .Scenes()
                    .Find("SeasonOverviewScene")
                    ->GetContainer()
                    .Resolve<SeasonalChallengesSegmentedProgressBarViewModel>();
  ASSERT_EQ(model.RewardsInfo().size(), 3);
  using State = ProgressBarSegmentState;
  EXPECT_EQ(model.RewardsInfo()[0].second, State::ReadyToCollect);
  EXPECT_EQ(model.RewardsInfo()[1].second, State::NotCollected);

  const int64_t gold = Me().Gold();
  driver.Tap("progress/bar/progressBar/segment1/rewardCollectBubble/collectButton");
  for (int tap = 0; tap < 10 && !driver.Sees("\"Tap to collect\""); ++tap) driver.Run(0.5);
  for (int tap = 0; tap < 10 && driver.Sees("\"Tap to collect\""); ++tap) {
    driver.Tap("\"Tap to collect\"");
    driver.Run(1);
  }
  EXPECT_EQ(Me().Gold(), gold + 10000);
  EXPECT_THAT(Challenges().collectedSeasonalProgressRewardIndexes, testing::ElementsAre(0));
  EXPECT_EQ(model.RewardsInfo()[0].second, State::Collected);

  // A second press of the collected step, or of one not reached, pays nothing.
  model.HandleRewardCollected(0);
  model.HandleRewardCollected(1);
  driver.Run(2);
  EXPECT_EQ(Me().Gold(), gold + 10000);
  EXPECT_THAT(Challenges().collectedSeasonalProgressRewardIndexes, testing::ElementsAre(0));
}

// A season whose challenges are all won, at every tier, says so in place of the list, keeps its progress bar in sight
// and counts no challenge left to try on its tab.
TEST_F(SeasonOverviewTest, ASeasonWhoseChallengesAreAllWonSaysSoAndKeepsItsProgressBar) {
  const Ref<Season> season = GetContainer().Resolve<ISeasonManager>().CurrentSeason();
  ASSERT_TRUE(season);
  ASSERT_FALSE(season->Config().challenges.empty());
  for (const Ref<ArenaChallengeData>& challenge : season->Config().challenges) {
    for (int32_t tier = 0; tier < 3; ++tier) {
      Me().SavedData()->completedChallengeIds.push_back(ArenaChallenge::MakeChallengeId(tier, *challenge));
      ++Challenges().completedSeasonalChallengesCount;
    }
  }
  Open(SeasonsScreenTabs::Challenges);
  EXPECT_TRUE(driver.Sees("\"All challenges completed!\""));
  EXPECT_FALSE(driver.Sees("\"Meet the Favourites I\""));
  EXPECT_TRUE(driver.Sees("progress/bar/progressBar"));
  EXPECT_FALSE(driver.Sees("window/allToggles/challengesTab/badge/number/numberText")) << "no challenge is left to try";
  // Every win at every tier counts once towards the bar, which is then full, where it read 9/3.
  const auto& bar = driver.GetEngine()
                        .Scenes()
                        .Find("SeasonOverviewScene")
                        ->GetContainer()
                        .Resolve<SeasonalChallengesSegmentedProgressBarViewModel>();
  const std::string all = std::to_string(Challenges().completedSeasonalChallengesCount);
  EXPECT_EQ(bar.CounterText(), all + "/" + all);
  EXPECT_FLOAT_EQ(bar.Progress(), 1.0f);
  TakePicture(driver, "season_challenges_all_won");
}

TEST_F(SeasonOverviewTest, TheOverviewHidesItselfWhenTheSeasonEnds) {
  Open(SeasonsScreenTabs::BoostedHeroes);
  ASSERT_TRUE(Screen().IsActive());
  GetContainer().Resolve<ISeasonManager>().onSeasonEnded();
  EXPECT_FALSE(Screen().IsActive());
}

// A picture of the season's brew is its summon's own icon, the one that the top bar shows for the brew.
TEST_F(SeasonOverviewTest, TheSeasonsBrewIsPaintedWithItsSummonsIcon) {
  const Ref<Season> season = GetContainer().Resolve<ISeasonManager>().CurrentSeason();
  ASSERT_TRUE(season && season->Config().summonConfig);
  const std::string icon =
      GetContainer().Resolve<SummonDefinitions>().SafelyGetIcon(season->Config().summonConfig->iconSpriteIndex);
  ASSERT_NE(icon, season->Config().bubbleSprite) << "the test tells the two apart";
  driver.GetEngine().GetAssets().Provide(
      "scenes/season_looks_test.xml",
      R"(<Scene><Node component="SeasonUiElements" brewImageElements="#brew"><Image id="brew" size="80"/></Node></Scene>)");
  LoadScene("SeasonLooksTest");
  driver.Run(1);
  const Weak<SceneObject> brew = driver.GetEngine().Scenes().ActiveScene()->Root().Find("brew");
  ASSERT_TRUE(brew);
  ASSERT_TRUE(brew->Get<Image>()->GetSprite());
  EXPECT_EQ(brew->Get<Image>()->GetSprite()->Address(), icon);
}

}  // namespace
}  // namespace velmora
