#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/di/container.h"
#include "engine/assets/sprite.h"
#include "engine/engine.h"
#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/stars_flags.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/stage_rewards.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/rewards/stage_preview_widgets.h"
#include "support/look_windows.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class StagePreviewsTest : public ScreenTest {
 protected:
  StagePreviewsTest() = default;
  StagePreviewsTest(int width, int height) : ScreenTest(DateTime::Now(), width, height) {}
  // The popup of the first stage, opened from the map.
  void OpenFirstStage() {
    StartNewPlayer();
    LoadScene("HomeScene");
    driver.Tap("stage1/button");
    driver.Wait("\"Explore\"");
  }
  engine::Scene& Home() const { return *driver.GetEngine().Scenes().ActiveScene(); }
  RewardPreviewsList& Rewards() const { return *Home().Root().GetInChildren<RewardPreviewsList>(); }
  // Each shown cell as "type count badge", with the count as the cell writes it, and no count where it writes none.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const Weak<RewardPreviewCell>& cell : Rewards().ShownCells()) {
      const Weak<SceneObject> badge = cell->Object().Find("badge");
      const std::string count = cell->Object().Find("reward")->Get<Text>()->GetText();
      shown.push_back(ToString(cell->MyReward()->rewardType) + (count.empty() ? "" : " " + count) +
                      (badge && badge->IsActiveSelf() ? " " + badge->Find("badgeText")->Get<Text>()->GetText() : ""));
    }
    return shown;
  }
};

TEST_F(StagePreviewsTest, TheFirstStagesPopupShowsItsEnemiesAndItsRewardsEndingInItsGoldAndExperience) {
  OpenFirstStage();
  const StageEnemiesContainerView& enemies = *Home().Root().GetInChildren<StageEnemiesContainerView>();
  ASSERT_FALSE(enemies.StrongestEnemies().empty());
  EXPECT_LE(enemies.StrongestEnemies().size(), 5u);
  int32_t cards = 0;
  for (const Weak<LoadCharacterAvatar>& slot : enemies.Object().GetAllInChildren<LoadCharacterAvatar>()) {
    if (slot->Object().IsActiveSelf()) {
      ++cards;
      EXPECT_TRUE(slot->GetCharacter());
    }
  }
  EXPECT_EQ(cards, static_cast<int32_t>(enemies.StrongestEnemies().size()));
  // They stand on the field that the stage is fought on.
  const BattleScenery field =
      GetContainer().Resolve<AllEpisodesData>().storyEpisodes[0]->stages[0]->GetStageObject()->stageData->battleScenery;
  const Weak<BackgroundsManager> scenery = enemies.Object().GetInChildren<BackgroundsManager>();
  ASSERT_TRUE(scenery);
  EXPECT_EQ(scenery->CurrentBackground(), static_cast<int32_t>(field));
  ASSERT_TRUE(scenery->LoadedBackground(scenery->CurrentBackground()));
  EXPECT_TRUE(scenery->LoadedBackground(scenery->CurrentBackground())->IsActive());
  const std::vector<std::string> shown = Shown();
  ASSERT_GE(shown.size(), 2u);
  // The gold that the stage's fixed rewards give; its experience comes in items, shown for what they are, and so the
  // experience's icon stands alone, with no count of one that would read as the amount won.
  EXPECT_EQ(shown[shown.size() - 2], "gold 150");
  EXPECT_EQ(shown.back(), "xp");
}

// The boss of the third episode's ninth stage stands far taller than its slot. Every figure keeps its head under the
// enemies' strength line and the stars above it, the boss too, and all shrink alike; a stage of ordinary figures is
// shown at the row's own scale.
TEST_F(StagePreviewsTest, EveryEnemysHeadStaysUnderTheStrengthLineHoweverTallTheBoss) {
  OpenFirstStage();
  StageEnemiesContainerView& enemies = *Home().Root().GetInChildren<StageEnemiesContainerView>();
  const auto figures = [&] {
    std::vector<Weak<SceneObject>> shown;
    for (const Weak<LoadCharacterAvatar>& slot : enemies.Object().GetAllInChildren<LoadCharacterAvatar>()) {
      if (slot->Object().IsActiveSelf() && slot->Hero()) shown.push_back(slot->Hero());
    }
    return shown;
  };
  const float line = Home().Root().Find("questInfo")->WorldRect().min.y;
  const auto headsUnderTheLine = [&] {
    std::vector<float> scales;
    for (const Weak<SceneObject>& figure : figures()) {
      const float head = figure->ToWorld({0, figure->Get<AvatarAnimationParams>()->Height()}).y;
      EXPECT_LE(head, line + 1e-4f) << figure->Name();
      scales.push_back(figure->Scale().y);
    }
    return scales;
  };
  for (const float scale : headsUnderTheLine()) EXPECT_FLOAT_EQ(scale, 95);

  const auto& stages = GetContainer().Resolve<AllEpisodesData>().storyEpisodes[2]->stages;
  const auto boss = std::ranges::find(stages, std::string("9"), &LightStageData::StageNumber);
  ASSERT_NE(boss, stages.end());
  enemies.LoadEnemyPreviews(*(*boss)->GetStageObject()->stageData, SagaDifficulty::Normal);
  const std::vector<float> scales = headsUnderTheLine();
  ASSERT_GE(scales.size(), 2u);
  EXPECT_LT(scales.front(), 95);
  for (const float scale : scales) EXPECT_FLOAT_EQ(scale, scales.front());
}

TEST_F(StagePreviewsTest, ARewardHeldByTwoKindsShowsOnceUnderTheFirstWithItsBadgeAndAShorterListHidesTheRest) {
  OpenFirstStage();
  const auto energy = [](int32_t amount) { return MakeRef<PlayerReward>(RewardType::energy, amount); };
  Rewards().SetRewards({{StageRewardType::Regular, {energy(3), MakeRef<PlayerReward>(RewardType::gold, 500)}},
                        {StageRewardType::Today, {energy(5)}},
                        {StageRewardType::Guaranteed, {MakeRef<PlayerReward>(RewardType::diamond, 2)}}},
                       {StageRewardType::Today});
  EXPECT_THAT(Shown(), ElementsAre("energy 5 Today", "diamond 2", "gold 500", "xp"));

  // Gold and experience that two kinds hold are counted as the first of them holds them.
  Rewards().SetRewards({{StageRewardType::Regular, {MakeRef<PlayerReward>(RewardType::gold, 25)}},
                        {StageRewardType::Guaranteed,
                         {MakeRef<PlayerReward>(RewardType::gold, 300), MakeRef<PlayerReward>(RewardType::xp, 40)}},
                        {StageRewardType::Completion, {MakeRef<PlayerReward>(RewardType::xp, 90)}}},
                       {StageRewardType::Completion});
  EXPECT_THAT(Shown(), ElementsAre("gold 300", "xp 90"));

  Rewards().SetRewards(std::vector<Ref<PlayerReward>>{energy(1)}, StageRewardType::Regular);
  EXPECT_THAT(Shown(), ElementsAre("energy 1"));
}

// The badge that says why a reward is offered once spilled out of its tile over the next: each of them stands within
// its tile, at every shape of window.
class StagePreviewsLookTest : public StagePreviewsTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  StagePreviewsLookTest() : StagePreviewsTest(GetParam().first, GetParam().second) {}
};

TEST_P(StagePreviewsLookTest, EveryRewardsBadgeStandsWithinItsTile) {
  OpenFirstStage();
  const std::vector<StageRewardType> kinds = {StageRewardType::Today, StageRewardType::NewHero,
                                              StageRewardType::Completion, StageRewardType::ThreeStarCompletion,
                                              StageRewardType::Guaranteed};
  std::map<StageRewardType, std::vector<Ref<PlayerReward>>> rewards;
  // Rewards told apart by their item, so that none is shown under an earlier kind.
  for (size_t i = 0; i < kinds.size(); ++i) {
    rewards[kinds[i]] = {MakeRef<PlayerReward>(RewardType::energy, 1, static_cast<int32_t>(i))};
  }
  Rewards().SetRewards(rewards, kinds);
  driver.Run(0.5);
  int badges = 0;
  for (const Weak<RewardPreviewCell>& cell : Rewards().ShownCells()) {
    const Weak<SceneObject> badge = cell->Object().Find("badge");
    if (!badge || !badge->IsActive()) continue;
    ++badges;
    const Rect tile = cell->Object().ScreenRect();
    const Rect within = badge->ScreenRect().Intersection(tile);
    const Weak<Text> words = badge->Find("badgeText")->Get<Text>();
    const std::string title = words->GetText();
    EXPECT_GE(within.min.x, tile.min.x - 0.5f) << title;
    EXPECT_NEAR(within.Width(), badge->ScreenRect().Width(), 0.5f) << title << " spills out of its tile";
  }
  EXPECT_EQ(badges, 5);
  TakePicture(driver,
              "stage_reward_badges_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second));
}

// A stage's chests show how many at the lower right of their tile, clear of the chest and of the badge above it; the
// gold beside them keeps its count in the middle.
TEST_P(StagePreviewsLookTest, AChestsCountStandsAtTheLowerRightOfItsTile) {
  OpenFirstStage();
  Rewards().SetRewards(
      {{StageRewardType::Guaranteed, {PlayerReward::PlayerRewardChest(ObjectRarity::Rare, 3)}},
       {StageRewardType::Regular,
        {PlayerReward::PlayerRewardChest(ObjectRarity::Common, 2), MakeRef<PlayerReward>(RewardType::gold, 150)}}},
      {StageRewardType::Guaranteed});
  driver.Run(0.5);
  std::map<std::string, Rect> counts;
  for (const Weak<RewardPreviewCell>& cell : Rewards().ShownCells()) {
    const Text& count = *cell->Object().Find("reward")->Get<Text>();
    const Rect tile = cell->Object().WorldRect();
    const Rect fit = count.Fit().ink;
    const Rect ink = Rect{count.Object().ToWorld(fit.min), count.Object().ToWorld(fit.min)}.Including(
        count.Object().ToWorld(fit.max));
    EXPECT_TRUE(tile.Contains(ink.min) && tile.Contains(ink.max)) << count.GetText();
    if (cell->MyReward()->rewardType == RewardType::chest) {
      EXPECT_GT(ink.min.x, tile.Center().x) << count.GetText();
      EXPECT_LT(ink.max.y, tile.Center().y) << count.GetText();
    } else {
      EXPECT_NEAR(ink.Center().x, tile.Center().x, 2) << count.GetText();
    }
    counts[count.GetText()] = ink;
  }
  EXPECT_TRUE(counts.contains("3") && counts.contains("2") && counts.contains("150"));
  TakePicture(driver,
              "stage_reward_chests_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Windows, StagePreviewsLookTest, LookWindows(), WindowName);

// A tile's treasure paid by the level table shows what its level pays; a reward of no amount shows no "0".
TEST_F(StagePreviewsTest, ALevelledTreasureShowsWhatItsLevelPaysAndNoAmountShowsNoZero) {
  OpenFirstStage();
  const auto texts = [&] {
    std::vector<std::string> shown;
    for (const Weak<RewardPreviewCell>& cell : Rewards().ShownCells()) {
      if (cell->MyReward()->rewardType == RewardType::diamond)
        shown.push_back(cell->Object().Find("reward")->Get<Text>()->GetText());
    }
    return shown;
  };
  // The first stage's treasure table holds diamonds of the level table's first level, which pays one.
  EXPECT_THAT(texts(), ElementsAre("1"));

  const auto diamonds = [](int32_t amount) { return MakeRef<PlayerReward>(RewardType::diamond, amount); };
  Rewards().SetRewards({{StageRewardType::Guaranteed, {diamonds(5)}}, {StageRewardType::Regular, {diamonds(0)}}}, {});
  EXPECT_THAT(texts(), ElementsAre("5"));
  Rewards().SetRewards({{StageRewardType::Regular, {diamonds(0)}}}, {});
  EXPECT_THAT(texts(), ElementsAre(""));
  Rewards().SetRewards({{StageRewardType::Regular, {diamonds(3)}}}, {});
  EXPECT_THAT(texts(), ElementsAre("3"));
}

TEST_F(StagePreviewsTest, TheStarsInfoLightsTheStarsWonAndDoneClosesIt) {
  StartNewPlayer();
  const std::string first = GetContainer().Resolve<AllEpisodesData>().storyEpisodes[0]->stages[0]->StageId();
  GetContainer().Resolve<IGameProgressManager>().CompleteStage(
      {.stageID = first, .starsFlags = StarsFlags::StageCompleted | StarsFlags::AllHeroesSurvived});
  LoadScene("HomeScene");
  driver.Tap("stage1/button");
  driver.Tap("infoButton");
  driver.Wait("\"Defeat every enemy\"");
  const auto sprite = [&](const std::string& star) {
    return Home().Root().Find("starsInfoPopupView")->Find(star)->Get<Image>()->GetSprite()->Address();
  };
  EXPECT_EQ(sprite("star1"), "ui/star");
  EXPECT_EQ(sprite("star2"), "ui/star_empty");
  EXPECT_EQ(sprite("star3"), "ui/star");
  driver.Tap("doneButton");
  driver.Gone("\"Defeat every enemy\"");
  EXPECT_TRUE(driver.Sees("\"Explore\""));
}

TEST_F(StagePreviewsTest, AStagePlayedThreeTimesTodayOffersMoreAttemptsForDiamondsDearerEachTime) {
  StartNewPlayer();
  IGameProgressManager& progress = GetContainer().Resolve<IGameProgressManager>();
  const std::string first = GetContainer().Resolve<AllEpisodesData>().storyEpisodes[0]->stages[0]->StageId();
  for (int i = 0; i < 3; ++i) {
    progress.CompleteStage({.stageID = first, .starsFlags = StarsFlags::StageCompleted});
  }
  Me().CollectReward(PlayerReward(RewardType::diamond, 100), "Test");
  LoadScene("HomeScene");
  driver.Tap("stage1/button");
  driver.Wait("\"Remaining: 0/3\"");
  const auto buy = [&](const std::string& price) {
    for (int i = 0; i < 3; ++i) {
      progress.CompleteStage({.stageID = first, .starsFlags = StarsFlags::StageCompleted});
    }
    // The popup on show learns of today's count when it opens.
    driver.Tap("stageInfoPopup/closeButton");
    driver.Tap("stage1/button");
    driver.Wait("\"Remaining: 0/3\"");
    driver.Tap("resetDailyCompletionsButton");
    driver.Wait("DiamondsButton/label");
    EXPECT_THAT(driver.Look(),
                testing::HasSubstr("text \"" + price + "\" Persistent/alert/DialogTransform/Row/DiamondsButton"));
    driver.Tap("DiamondsButton");
    driver.Wait("\"Remaining: 3/3\"");
  };
  const int64_t diamonds = Me().Diamonds();
  driver.Tap("resetDailyCompletionsButton");
  driver.Wait("DiamondsButton/label");
  driver.Tap("DiamondsButton");
  driver.Wait("\"Remaining: 3/3\"");
  EXPECT_EQ(Me().Diamonds(), diamonds - 10);
  EXPECT_FALSE(driver.Sees("resetDailyCompletionsButton"));
  buy("25");
  buy("50");
  EXPECT_EQ(Me().Diamonds(), diamonds - 85);
  // Three resets are all a stage has.
  for (int i = 0; i < 3; ++i) {
    progress.CompleteStage({.stageID = first, .starsFlags = StarsFlags::StageCompleted});
  }
  driver.Tap("stageInfoPopup/closeButton");
  driver.Tap("stage1/button");
  driver.Tap("resetDailyCompletionsButton");
  driver.Wait("\"My lord, we’ve reached the max attempts for this stage. Let’s wait for new rewards to appear.\"");
  EXPECT_EQ(Me().Diamonds(), diamonds - 85);
  const auto alert = driver.GetEngine().Scenes().FindFirst<CharacterAlertDialog>();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->CharacterId(), CharacterAlertDialog::MERCHANT_ID) << "the merchant who sold the attempts says it";
}

}  // namespace
}  // namespace velmora
