#include <algorithm>
#include <map>

#include "core/di/container.h"
#include "core/text/format.h"
#include "engine/audio/audio.h"
#include "engine/driver/screen_reader.h"
#include "engine/engine.h"
#include "engine/render/sprite_graphics.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/arena/arena_message.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_types.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/player/energy/energy_data.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/item_kinds.h"
#include "game/player/player.h"
#include "game/progress/story/stars_flags.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_data.h"
#include "screens/rewards/reward_reasons.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/top_bar/top_panel.h"
#include "support/drawn_figure.h"
#include "support/fakes/fake_ads_manager.h"
#include "support/look_windows.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The home-type scenes ask the arena backend for a feature that is not served yet.
class HomeUncollectedTest : public ScreenTest {
 protected:
};

TEST_F(HomeUncollectedTest, TheFirstHomeScenePresentsWhatARestartLeftAndGrantsItOnce) {
  StartNewPlayer();
  Me().SaveEarnedRewards({MakeRef<PlayerReward>(RewardType::gold, 60)}, {});
  const int64_t gold = Me().Gold();

  LoadScene("HomeScene");
  driver.Wait("\"Collect!\"");
  driver.Wait("\"Tap to collect\"");
  driver.Run(1.5);
  TakePicture(driver, "home_uncollected");
  driver.Tap("\"Tap to collect\"");
  driver.Gone("\"Collect!\"");
  EXPECT_EQ(Me().Gold(), gold + 60);
  EXPECT_FALSE(Me().HasUncollectedRewards());

  LoadScene("KingdomScene");
  driver.Run(1);
  EXPECT_FALSE(driver.Sees("\"Collect!\""));
  EXPECT_EQ(Me().Gold(), gold + 60);
}

TEST_F(HomeUncollectedTest, ASceneThatEndsUnderAPresentationStillGrantsIt) {
  StartNewPlayer();
  LoadScene("HomeScene");
  auto& provider = GetContainer().Resolve<IVictoryAnimationManagerProvider>();
  ASSERT_TRUE(provider.Get().IsOk());
  const int64_t gold = Me().Gold();
  provider.Get().Value()->PresentRewards(IVictoryAnimationManager::Rewards{MakeRef<PlayerReward>(RewardType::gold, 25)},
                                         "test");
  driver.Wait("\"Collect!\"");
  EXPECT_TRUE(Me().HasUncollectedRewards());

  LoadScene("KingdomScene");
  EXPECT_EQ(Me().Gold(), gold + 25);
  EXPECT_FALSE(Me().HasUncollectedRewards());
}

// The last accept collects the gold and diamonds, and the top bar counts both up with their gain effects.
TEST_F(HomeUncollectedTest, CollectedGoldAndDiamondsCountUpOnTheTopBarWithTheirGainEffects) {
  StartNewPlayer();
  LoadScene("HomeScene");
  std::vector<std::string> effects;
  Tracked listener;
  driver.GetEngine().GetAudio().onEffectPlayed.Add(&listener,
                                                   [&](const std::string& effect) { effects.push_back(effect); });
  // The bars come armed for their first gain; a gain of the player's own spends that.
  Me().AddGold(1000, "test");
  Me().AddDiamonds(100, "test");
  driver.Run(1.5);
  auto& provider = GetContainer().Resolve<IVictoryAnimationManagerProvider>();
  provider.Get().Value()->PresentRewards(
      IVictoryAnimationManager::Rewards{MakeRef<PlayerReward>(RewardType::gold, 2500),
                                        MakeRef<PlayerReward>(RewardType::diamond, 50)},
      "test");
  driver.Wait("\"Tap to collect\"");
  driver.Run(1.5);
  effects.clear();
  driver.Tap("\"Tap to collect\"");
  driver.Gone("\"Collect!\"");
  driver.Run(1.5);
  EXPECT_EQ(std::ranges::count(effects, "ui/purchase"), 2) << "the gold bar's and the diamond bar's";
}

// An advert doubles what is shown, once; whether the player then collects or the scene is cut off, the doubled
// rewards are granted once and no later scene grants them again.
class AdvertDoubledTest : public HomeUncollectedTest, public testing::WithParamInterface<bool> {};

TEST_P(AdvertDoubledTest, TheRewardsAreDoubledOnceAndGrantedOnceHoweverThePresentationEnds) {
  const bool collected = GetParam();
  StartNewPlayer();
  const auto adverts = MakeRef<FakeAdsManager>();
  adverts->isAdReady = true;
  GetContainer().Unbind<IAdsManager>();
  GetContainer().BindInstance(adverts).As<IAdsManager>();
  LoadScene("HomeScene");
  const int64_t gold = Me().Gold();
  auto& provider = GetContainer().Resolve<IVictoryAnimationManagerProvider>();
  provider.Get().Value()->PresentRewards(IVictoryAnimationManager::Rewards{MakeRef<PlayerReward>(RewardType::gold, 25)},
                                         "test");
  driver.Wait("\"Double!\"", 10);
  driver.Run(0.4);
  if (collected) TakePicture(driver, "advert_offered");
  driver.Tap("\"Double!\"");
  driver.Wait("\"50\"", 5);
  driver.Run(1);
  EXPECT_FALSE(driver.Sees("\"Double!\"")) << "an advert pays out once";
  EXPECT_EQ(adverts->Count("ShowRewardedVideo"), 1);
  if (collected) {
    driver.Tap("\"Tap to collect\"");
    driver.Gone("\"Collect!\"");
  }
  LoadScene("KingdomScene");
  EXPECT_EQ(Me().Gold(), gold + 50);
  LoadScene("HomeScene");
  driver.Run(2);
  EXPECT_FALSE(driver.Sees("\"Collect!\""));
  EXPECT_EQ(Me().Gold(), gold + 50);
}

INSTANTIATE_TEST_SUITE_P(Ending, AdvertDoubledTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Collected" : "CutOff"; });

TEST_F(HomeUncollectedTest, AStageVictoryFillsEachHerosBarWithWhatItGained) {
  StartNewPlayer();
  LoadScene("HomeScene");
  const Ref<Character> hero = Me().AllCharacters().at(0);
  const int32_t level = hero->Level();
  const int32_t towards = hero->ExperienceTowardsNextLevel();
  auto& provider = GetContainer().Resolve<IVictoryAnimationManagerProvider>();
  const int32_t gained = hero->ExperienceNeededForNextLevel() + 1;
  provider.Get().Value()->PresentStageCompletedRewards(
      {.stageDisplayName = "1-1",
       .starsFlags = StarsFlags::StageCompleted,
       .allRewards = {MakeRef<PlayerReward>(RewardType::gold, 40)},
       .partyAtStageCompletion = Me().AllCharacters(),
       .rewardsGainedPerCharacter = {{hero->SerialId(), GainedRewards{.xpGained = gained}}},
       .stageCompletionType = VictoryAnimationStageCompletionType::StageExplore,
       .difficulty = SagaDifficulty::Normal});
  driver.Wait("\"We won!\"");
  driver.Wait("\"Level Up!\"", 10);
  // What the hero gained pops up over its bar, clear of the word of its level gained.
  SceneObject& root = driver.GetEngine().Scenes().ActiveScene()->Root();
  std::vector<Rect> levelUps;
  for (const auto& text : root.GetAllInChildren<Text>(Search::ActiveOnly)) {
    if (text->GetText() == "Level Up!") levelUps.push_back(text->Object().ScreenRect());
  }
  ASSERT_EQ(levelUps.size(), 1u);
  std::vector<int32_t> popped;
  for (const auto& cell : root.GetAllInChildren<QuickRewardCell>()) {
    if (cell->MyReward()->rewardType != RewardType::xp) continue;
    popped.push_back(cell->MyReward()->amount);
    EXPECT_FALSE(cell->Object().ScreenRect().Overlaps(levelUps.front()));
  }
  EXPECT_THAT(popped, testing::ElementsAre(gained));
  driver.Run(1);
  TakePicture(driver, "stage_victory");
  // Its stars are those of the story's difficulty, as the stage's popup showed them.
  const auto& stars = *root.Find("VictoryAnimationManager/stars");
  EXPECT_EQ(stars.Children().at(0)->Get<Image>()->GetSprite()->Address(), "ui/star@bronze");
  EXPECT_EQ(stars.Children().at(1)->Get<Image>()->GetSprite()->Address(), "ui/star_empty@bronze");
  // The victory's own bar tells the level the hero reached; its slot shows no bar of its own beside it.
  EXPECT_TRUE(driver.Sees(Format("\"LEVEL {0}\"", level + 1)));
  EXPECT_FALSE(driver.GetEngine().Scenes().FindFirst<ReasonStageVictory>()->Object().Find("heroStats"));
  EXPECT_EQ(hero->Level(), level) << "the bar fills on a copy";
  EXPECT_EQ(hero->ExperienceTowardsNextLevel(), towards);

  // The stars' button explains what each star asks, the one won lit; back puts it away, and the victory waits on.
  driver.Tap("starsInfoButton");
  driver.Wait("\"Defeat every enemy\"");
  TakePicture(driver, "stage_victory_stars");
  const auto lit = [this](std::string_view star) {
    return driver.GetEngine().Scenes().ActiveScene()->Root().Find(star)->Get<Image>()->GetSprite()->Address();
  };
  EXPECT_EQ(lit("VictoryAnimationManager/victoryStarsInfo/star1"), "ui/star");
  EXPECT_EQ(lit("VictoryAnimationManager/victoryStarsInfo/star2"), "ui/star_empty");
  driver.Back();
  driver.Gone("\"Defeat every enemy\"");
  EXPECT_TRUE(driver.Sees("\"We won!\""));
}

// An announcement's plain rewards fly in, granted as they are won. A presentation that comes in the middle stops their
// flight: none is granted twice, and no cell is left behind on the screen.
TEST_F(HomeUncollectedTest, RewardsFlyingInThatAnotherPresentationStopsAreGrantedOnceAndLeaveNoCell) {
  StartNewPlayer();
  LoadScene("HomeScene");
  const int64_t gold = Me().Gold();
  const auto message = MakeRef<ArenaMessage>();
  message->type = ArenaMessage::Types::Announcement;
  message->rewards = {MakeRef<PlayerReward>(RewardType::gold, 30), MakeRef<PlayerReward>(RewardType::gold, 20)};
  auto& presentation = *GetContainer().Resolve<IVictoryAnimationManagerProvider>().Get().Value();
  presentation.PresentArenaMessage(message, {Vector2{200, 600}, Vector2{500, 600}});
  const auto cells = [this] {
    return driver.GetEngine().Scenes().ActiveScene()->Root().Find("VictoryAnimationManager/quick")->Children().size();
  };
  driver.Run(0.1);
  EXPECT_EQ(cells(), 1u) << "the second follows a moment later";
  EXPECT_EQ(Me().Gold(), gold + 50);

  presentation.PresentRewards(IVictoryAnimationManager::Rewards{MakeRef<PlayerReward>(RewardType::gold, 5)}, "next");
  driver.Run(1);
  EXPECT_EQ(cells(), 0u);
  driver.Wait("\"Tap to collect\"");
  driver.Run(1.5);
  driver.Tap("\"Tap to collect\"");
  driver.Gone("\"Tap to collect\"");
  EXPECT_EQ(Me().Gold(), gold + 55);
}

// A found inn gives its energy and diamonds, and shows under them the world energy's cap that it raised.
TEST_F(HomeUncollectedTest, AFoundInnShowsTheCapOfTheWorldEnergyBeneathItsRewards) {
  StartNewPlayer();
  LoadScene("HomeScene");
  IPlayerEnergyManager& world = Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World);
  const int64_t diamonds = Me().Diamonds();
  auto& provider = GetContainer().Resolve<IVictoryAnimationManagerProvider>();
  provider.Get().Value()->PresentInnReward(OverworldObject::Inn, "Inn");
  driver.Wait("tapToSkip");
  driver.Run(1);
  driver.Tap("tapToSkip");
  driver.Wait("\"Max World Energy:\"");
  driver.Run(1.5);
  TakePicture(driver, "victory_inn");
  EXPECT_TRUE(driver.Sees(Format("\"{0}\"", world.EnergyCap())));
  driver.Tap("tapToSkip");
  driver.Gone("\"Max World Energy:\"");
  EXPECT_EQ(Me().Diamonds(), diamonds + 2);
}

// A timed trial's level over a home-type scene: the top bar shows the tomes of the trial's class while it is up.
TEST_F(HomeUncollectedTest, ATimedTrialsLevelPutsItsTomesInTheTopBarWhileItsRewardsAreUp) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Run(1);
  const auto topPanel = GetContainer().Resolve<engine::SceneManager>().ActiveScene()->Root().GetInChildren<TopPanel>();
  const size_t states = topPanel->StateCount();
  auto& provider = GetContainer().Resolve<IVictoryAnimationManagerProvider>();
  provider.Get().Value()->PresentRavezezoLevelComplete(
      "Level 1 cleared", {MakeRef<PlayerReward>(RewardType::gold, 10)}, {}, [] {}, [] {}, true, TomeClass::Valor);
  driver.Wait("\"NEXT LEVEL\"");
  EXPECT_EQ(topPanel->StateCount(), states + 1);
  for (int tap = 0; tap < 5 && driver.Sees("\"NEXT LEVEL\""); ++tap) {
    driver.Tap("\"Continue\"");
    driver.Run(0.5);
  }
  EXPECT_FALSE(driver.Sees("\"NEXT LEVEL\""));
  EXPECT_EQ(topPanel->StateCount(), states);
}

// The experience a hero gains on a stage's victory pops up beside the hero, where it once stood over the hero's face,
// at the phone's, a wider, a landscape and the small window.
class StageVictoryLookTest : public ScreenTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  StageVictoryLookTest() : ScreenTest(DateTime::Now(), GetParam().first, GetParam().second) {}
};

TEST_P(StageVictoryLookTest, TheExperienceAHeroGainsPopsUpBesideItsFace) {
  StartNewPlayer();
  LoadScene("HomeScene");
  const Ref<Character> hero = Me().AllCharacters().at(0);
  GetContainer().Resolve<IVictoryAnimationManagerProvider>().Get().Value()->PresentStageCompletedRewards(
      {.stageDisplayName = "1-1",
       .starsFlags = StarsFlags::StageCompleted,
       .allRewards = {MakeRef<PlayerReward>(RewardType::gold, 40)},
       .partyAtStageCompletion = Me().AllCharacters(),
       .rewardsGainedPerCharacter = {{hero->SerialId(), GainedRewards{.xpGained = 20}}},
       .stageCompletionType = VictoryAnimationStageCompletionType::StageExplore,
       .difficulty = SagaDifficulty::Normal});
  driver.Wait("\"We won!\"");
  driver.Wait("QuickRewardCell/icon", 10);
  driver.Run(0.4);
  const engine::ScreenReader reader(driver.GetEngine());
  const std::vector<engine::Sighting> xp = reader.Find("QuickRewardCell/icon");
  ASSERT_FALSE(xp.empty());
  std::optional<Rect> drawn;
  for (const Weak<LoadCharacterAvatar>& avatar : driver.GetEngine().Scenes().FindAll<LoadCharacterAvatar>()) {
    if (avatar->Hero() && avatar->Object().Path().find("VictoryAnimationManager") != std::string::npos) {
      drawn = DrawnFigure(driver.GetEngine(), *avatar->Hero());
    }
  }
  ASSERT_TRUE(drawn) << driver.Look();
  const Rect face = FaceOf(*drawn);
  EXPECT_FALSE(xp.front().rect.Overlaps(face))
      << "experience " << reader.DescribeRect(xp.front().rect) << " over the face " << reader.DescribeRect(face);
  TakePicture(driver,
              "stage_victory_experience_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second));
}

// Fault: of a full party of five, the last hero's gain popped up at its side half off the screen's right edge. Every
// hero's gain pops up within the screen.
TEST_P(StageVictoryLookTest, EachOfFiveHeroesGainsPopsUpWithinTheScreen) {
  StartNewPlayer();
  LoadScene("HomeScene");
  for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
    if (Me().AllCharacters().size() == 5) break;
    if (data->type != CharacterTypes::CharacterTypeHero || data->id == Me().AllCharacters().front()->BaseId()) continue;
    Me().AddCharacterToPlayer(Character::CreateWithBaseInitials(data->id), -1, true, true);
  }
  ASSERT_EQ(Me().AllCharacters().size(), 5u);
  std::map<int32_t, GainedRewards> gains;
  for (const Ref<Character>& hero : Me().AllCharacters()) gains[hero->SerialId()] = GainedRewards{.xpGained = 20};
  GetContainer().Resolve<IVictoryAnimationManagerProvider>().Get().Value()->PresentStageCompletedRewards(
      {.stageDisplayName = "1-1",
       .starsFlags = StarsFlags::StageCompleted,
       .allRewards = {MakeRef<PlayerReward>(RewardType::gold, 40)},
       .partyAtStageCompletion = Me().AllCharacters(),
       .rewardsGainedPerCharacter = gains,
       .stageCompletionType = VictoryAnimationStageCompletionType::StageExplore,
       .difficulty = SagaDifficulty::Normal});
  driver.Wait("\"We won!\"");
  driver.Wait("QuickRewardCell/icon", 10);
  driver.Run(0.4);
  const engine::ScreenReader reader(driver.GetEngine());
  const std::vector<engine::Sighting> shown = reader.Find("QuickRewardCell/icon");
  EXPECT_EQ(shown.size(), 5u) << "each hero's gain";
  const float width = driver.GetEngine().GetViewport().Size().x;
  for (const engine::Sighting& gain : shown) {
    // The whole picture, where the sighting holds only what the screen shows of it.
    const Rect drawn = gain.object->ScreenRect();
    EXPECT_TRUE(drawn.min.x >= 0 && drawn.max.x <= width + 0.5f)
        << "a gain " << reader.DescribeRect(drawn) << " runs off the screen";
  }
  TakePicture(driver,
              "stage_victory_five_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Windows, StageVictoryLookTest, LookWindows(), WindowName);

}  // namespace
}  // namespace velmora
