#include "core/di/container.h"
#include "core/text/format.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/offscreen.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/effects/battle_rule.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/story/stars_flags.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/session/scenes/scene_messages.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "game/shop/unlockable_chest.h"
#include "journeys/saved_game.h"
#include "screens/home/hud/episode_screen_hud_view_model.h"
#include "screens/maps_view/episode/map/episode_map_view.h"
#include "screens/maps_view/episode/map/episode_map_view_model.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/party/party_mgmt_manager.h"
#include "screens/ui/motion/pinchable_scroll_rect.h"
#include "support/log_capture.h"
#include "support/look_windows.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class EpisodeMapScreenTest : public ScreenTest {
 protected:
  using ScreenTest::ScreenTest;
  engine::Scene& Home() const { return *GetContainer().Resolve<engine::SceneManager>().Find("HomeScene"); }
  Weak<EpisodeMapView> Map() const { return Home().Root().GetInChildren<EpisodeMapView>(); }
};

TEST_F(EpisodeMapScreenTest, ANewPlayerOpensTheFirstStageAndSetsOut) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Wait("stage1/button");
  driver.Tap("stage1/button");
  driver.Wait("\"Explore\"");
  driver.Run(1);
  const int32_t energy = Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World).EnergyRemaining();
  driver.Tap("\"Explore\"");
  driver.Gone("\"Explore\"");
  driver.Run(3);
  EXPECT_THAT(driver.Look(), testing::HasSubstr("ExploreScene"));
  EXPECT_LT(Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World).EnergyRemaining(), energy);
}

TEST_F(EpisodeMapScreenTest, WithoutEnergyTheStageCostsNothingAndStaysHome) {
  StartNewPlayer();
  IPlayerEnergyManager& energy = Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World);
  energy.UseEnergy(energy.EnergyRemaining() - 1);
  LoadScene("HomeScene");
  driver.Tap("stage1/button");
  driver.Tap("\"Explore\"");
  driver.Run(2);
  EXPECT_EQ(energy.EnergyRemaining(), 1);
  EXPECT_THAT(driver.Look(), testing::Not(testing::HasSubstr("ExploreScene")));
}

TEST_F(EpisodeMapScreenTest, APartyThatBreaksTheStagesRulesIsToldWhyAndStaysHome) {
  StartNewPlayer();
  const Ref<LightStageData> first = GetContainer().Resolve<AllEpisodesData>().storyEpisodes[0]->stages[0];
  first->GetStageObject()->stageData->startRules = {BattleRule::CreatePartyRequirement(3)};
  IPlayerEnergyManager& energy = Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World);
  const int32_t before = energy.EnergyRemaining();
  LoadScene("HomeScene");
  driver.Tap("stage1/button");
  driver.Allow("illegal party");  // reported as the unexpected case that it is once the army screen chooses
  driver.Tap("\"Explore\"");
  driver.Wait("\"Party size 1/3\"");
  EXPECT_EQ(energy.EnergyRemaining(), before);
  EXPECT_THAT(driver.Look(), testing::Not(testing::HasSubstr("ExploreScene")));
}

// A stage that is sure to give a chest warns, while the treasury is full, that the chest would find no room; the
// warning leads to the treasury.
TEST_F(EpisodeMapScreenTest, AStageSureOfAChestWarnsOfAFullTreasury) {
  StartNewPlayer();
  // The chests put in the treasury below are not the player's first.
  PassLessons({TutorialType::Treasury1, TutorialType::Treasury2});
  const Ref<LightStageData> first = GetContainer().Resolve<AllEpisodesData>().storyEpisodes[0]->stages[0];
  auto chestTile = MakeRef<OverworldTileSpawnInfo>();
  chestTile->rewardType = TileRewardType::Fixed;
  chestTile->fixedReward = MakeRef<RewardProbability>(PlayerReward::PlayerRewardChest(ObjectRarity::Common), 1, 0);
  first->GetStageObject()->stageData->stageStates.front()->spawnInfos.push_back(chestTile);
  LoadScene("HomeScene");
  driver.Tap("stage1/button");
  driver.Wait("\"Explore\"");
  EXPECT_FALSE(driver.Sees("\"Treasury full\""));
  EXPECT_FALSE(driver.Sees("rewardPreviewListContent/RewardPreviewCell/treasuryFullButton"));
  // A stage never won cannot be explored on its own yet, and its lock says so.
  EXPECT_TRUE(driver.Sees("autoExploreLockedContainer"));
  EXPECT_FALSE(driver.Sees("autoExploreUnlockedContainer"));
  driver.Back();
  driver.Gone("\"Explore\"");

  PlayerChestManager& chests = GetContainer().Resolve<PlayerChestManager>();
  while (chests.HasRoomForChest()) chests.AddChest(MakeRef<PlayerChest>(ObjectRarity::Common, 1, ChestFaction::All));
  driver.Tap("stage1/button");
  driver.Wait("\"Treasury full\"");
  driver.Run(0.5);
  TakePicture(driver, "stage_popup_treasury_full");
  driver.Tap("\"Treasury full\"");
  driver.Wait("\"*your treasury is full*\"");
  driver.Back();
  driver.Gone("\"*your treasury is full*\"");
  // The chest's own cell wears the warning too, and says the same.
  ASSERT_TRUE(driver.Sees("rewardPreviewListContent/RewardPreviewCell/treasuryFullButton"));
  driver.Tap("rewardPreviewListContent/RewardPreviewCell/treasuryFullButton");
  driver.Wait("\"*your treasury is full*\"");
}

// The HUD names the episode on show. Asking again for it, as the home scene's input after a stage and the world
// map's open episode do, keeps its map as it stands; an episode outside the list keeps it too. A change of difficulty
// builds it anew.
TEST_F(EpisodeMapScreenTest, TheEpisodeOnShowIsKeptUntilTheDifficultyChanges) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Wait("stage1/button");
  driver.Wait("\"Prologue\"");
  driver.Wait("\"THE VALE\"");
  const Weak<EpisodeMapView> shown = Map();
  ASSERT_TRUE(shown);

  GetContainer().Resolve<HomeSceneMessage>().input = HomeSceneInputDto{.episodeIdToShow = 0};
  Home().GetContainer().Resolve<EpisodeScreenHUDViewModel>().HandleInput();
  driver.Tap("worldMapButton");
  driver.Tap("episode0/button");
  driver.Run(1);
  EXPECT_FALSE(Home().Root().GetInChildren<EpisodeMapLoader>()->LoadMap(-1));
  driver.Run(0.5);
  EXPECT_TRUE(shown);
  EXPECT_EQ(Map().Get(), shown.Get());

  driver.Tap("pickerButton");
  driver.Tap("normal");
  driver.Run(0.5);
  EXPECT_FALSE(shown);
  ASSERT_TRUE(Map());
  EXPECT_EQ(Map()->ViewModel().EpisodeNumber(), 0);
}

// The board scrolls far enough that each episode's top stages come out from under the HUD's title plate.
TEST_F(EpisodeMapScreenTest, EveryStageCanBeScrolledClearOfTheHud) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Wait("stage1/button");
  const Rect title = Home().Root().Find("episodeTitle")->WorldRect();
  const size_t episodes = GetContainer().Resolve<AllEpisodesData>().storyEpisodes.size();
  ASSERT_GE(episodes, 2u);
  int checked = 0;
  for (int32_t episode = 0; episode < static_cast<int32_t>(episodes); ++episode) {
    Home().Root().GetInChildren<EpisodeMapLoader>()->LoadMap(episode);
    driver.Run(1);
    ASSERT_TRUE(Map());
    ASSERT_EQ(Map()->ViewModel().EpisodeNumber(), episode);
    Map()->Object().GetInChildren<PinchableScrollRect>()->SetVerticalPosition(1);
    std::vector<Weak<engine::SceneObject>> buttons{Map()->Object().Find("nextEpisode")};
    for (const auto& node : Map()->Object().Find("nodes")->Children()) {
      if (node->IsActiveSelf()) buttons.push_back(node->Find("button"));
    }
    for (const auto& button : buttons) {
      if (!button || !button->IsActive()) continue;
      EXPECT_LE(button->WorldRect().max.y, title.min.y) << "episode " << episode << " " << button->Parent()->Name();
      ++checked;
    }
  }
  EXPECT_GT(checked, static_cast<int>(episodes) * 5);
}

// On every episode's map the stages with their stars and rewards, the features with their names and the arrows to the
// episodes around it each keep a place of their own, and no name runs off the picture's sides.
TEST_F(EpisodeMapScreenTest, NothingOnAnEpisodeMapCoversAnother) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Wait("stage1/button");
  const size_t episodes = GetContainer().Resolve<AllEpisodesData>().storyEpisodes.size();
  for (int32_t episode = 0; episode < static_cast<int32_t>(episodes); ++episode) {
    Home().Root().GetInChildren<EpisodeMapLoader>()->LoadMap(episode);
    driver.Run(1);
    ASSERT_TRUE(Map());
    engine::SceneObject& map = Map()->Object();
    const Rect picture = map.Find("picture")->WorldRect();
    struct Mark {
      std::string name;
      Rect rect;
    };
    std::vector<Mark> marks;
    const auto add = [&marks](const std::string& name, const Weak<engine::SceneObject>& part) {
      if (part && part->IsActive()) marks.push_back({name, part->WorldRect()});
    };
    for (const char* arrow : {"nextEpisode", "prevEpisode"}) {
      Weak<engine::SceneObject> button = map.Find(arrow);
      button->SetActive(true);
      add(arrow, button);
    }
    for (const auto& node : map.Find("nodes")->Children()) {
      if (!node->IsActiveSelf()) continue;
      for (const char* part : {"button", "starRating", "rewardItemCell", "heroOrbsDisplay"})
        add(node->Name(), node->Find(part));
    }
    for (const auto& feature : map.Find("unlockables")->Children()) {
      if (!feature->IsActiveSelf()) continue;
      add(feature->Name(), feature->Find("button/picture"));
      add(feature->Name(), feature->Find("name"));
      const Weak<engine::SceneObject> name = feature->Find("name");
      EXPECT_GE(name->WorldRect().min.x, picture.min.x) << "episode " << episode << " " << feature->Name();
      EXPECT_LE(name->WorldRect().max.x, picture.max.x) << "episode " << episode << " " << feature->Name();
    }
    for (size_t i = 0; i < marks.size(); ++i) {
      for (size_t j = i + 1; j < marks.size(); ++j) {
        if (marks[i].name == marks[j].name) continue;
        EXPECT_FALSE(marks[i].rect.Overlaps(marks[j].rect))
            << "episode " << episode << ": " << marks[i].name << " and " << marks[j].name;
      }
    }
  }
}

// A roster too large to send whole chooses its party on the army screen, which stands in the stage popup's place. Left
// without a choice, it costs nothing, and the stage no longer listens to it: a later challenge chosen on the same
// screen does not set out for this stage.
TEST_F(EpisodeMapScreenTest, AnArmyScreenLeftWithoutAChoiceStartsNothingLater) {
  StartNewPlayer();
  for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
    if (Me().AllCharacters().size() >= 4) break;
    if (data->type != CharacterTypes::CharacterTypeHero || data->id == STARTING_HERO) continue;
    Me().AddCharacterToPlayer(Character::CreateWithBaseInitials(data->id), -1, true, true);
  }
  IPlayerEnergyManager& energy = Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World);
  const int32_t before = energy.EnergyRemaining();
  LoadScene("HomeScene");
  driver.Tap("stage1/button");
  driver.Tap("\"Explore\"");
  driver.Wait("\"Choose heroes\"");
  driver.Back();
  driver.Gone("\"Choose heroes\"");
  EXPECT_FALSE(driver.Sees("\"Enemies\""));
  EXPECT_EQ(energy.EnergyRemaining(), before);

  auto& army = Home().GetContainer().Resolve<IPartyMgmtUIController>();
  const Ref<LightStageData> first = GetContainer().Resolve<AllEpisodesData>().storyEpisodes[0]->stages[0];
  army.GetPartyMgmtManager()->LoadWithStage(*first->GetStageObject()->stageData, {});
  [[maybe_unused]] const Task<> shown = army.ShowFormation(false);
  driver.Wait("\"Start!\"");
  driver.Tap("\"Start!\"");
  driver.Gone("\"Choose heroes\"");
  driver.Run(2);
  EXPECT_EQ(energy.EnergyRemaining(), before);
  EXPECT_THAT(driver.Look(), testing::Not(testing::HasSubstr("ExploreScene")));
}

// While a stage's popup is shown, the heroes are seen as on that stage at the difficulty on show; closed, the popup
// leaves no viewing of its own behind.
TEST_F(EpisodeMapScreenTest, TheStagePopupViewsTheHeroesOnItsStageWhileShown) {
  StartNewPlayer();
  LoadScene("HomeScene");
  auto& contexts = GetContainer().Resolve<IPlayerViewingContextManager>();
  const auto stack = [&] {
    LogCapture log;
    contexts.PrintStackToLog();
    std::string lines;
    for (const std::string& line : log.breadcrumbs) lines += line + "\n";
    return lines;
  };
  driver.Tap("stage1/button");
  driver.Wait("\"Enemies\"");
  EXPECT_THAT(stack(), testing::HasSubstr("StageInfoPopupView"));
  driver.Tap("stageInfoPopup/closeButton");
  driver.Gone("\"Enemies\"");
  EXPECT_THAT(stack(), testing::Not(testing::HasSubstr("StageInfoPopupView")));
}

// The popup's two ways to play stand side by side, whatever each says beneath it.
TEST_F(EpisodeMapScreenTest, TheStagePopupsButtonsStandInOneLine) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Tap("stage1/button");
  driver.Wait("\"Win all 3 stars to unlock\"");
  const engine::SceneObject& popup = *Home().Root().Find("stageInfoPopup");
  const Rect explore = popup.Find("exploreButton")->WorldRect();
  const Rect quick = popup.Find("quickButton")->WorldRect();
  EXPECT_FLOAT_EQ(explore.max.y, quick.max.y);
  EXPECT_FLOAT_EQ(explore.min.y, quick.min.y);
}

// A locked feature near the top of the map says how it opens in a bubble that the HUD's plates do not hide: the
// bubble's paper shows around its text, and the text shows on it.
TEST_F(EpisodeMapScreenTest, ALockedFeaturesBubbleStandsOverTheHud) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Tap("\"Bandits' Chest\"");
  driver.Wait("\"To unlock the Bandits' Chest, complete stage 0-3!\"");
  driver.Run(1);
  const Rect label = Map()->Object().Find("tooltip")->Find("label")->ScreenRect();
  ASSERT_GT(label.max.y, Home().Root().Find("episodeTitle")->ScreenRect().min.y) << "the bubble reaches the plate";
  engine::Offscreen picture(driver.GetEngine());
  picture.Draw();
  const float height = driver.GetEngine().GetViewport().Size().y;
  const auto brightness = [&](float x, float y) {
    const Color color = picture.PixelAt(static_cast<int>(x), static_cast<int>(height - y));
    return color.r + color.g + color.b;
  };
  EXPECT_GT(brightness(label.min.x - 8, label.Center().y), 2.4f) << "the bubble's paper beside its text";
  int inked = 0;
  for (float y = label.min.y; y < label.max.y; y += 2) {
    for (float x = label.min.x; x < label.max.x; x += 2) inked += brightness(x, y) < 1.2f ? 1 : 0;
  }
  EXPECT_GT(inked, 50) << "the text is drawn on the bubble";
}

// The home scene opens on the episode that was made the active one before it loaded, as the kingdom's story mode and
// the way back from another scene do.
TEST_F(EpisodeMapScreenTest, TheMapOpensOnTheActiveEpisode) {
  StartNewPlayer();
  GetContainer().Resolve<IGameProgressManager>().SetActiveEpisodeIndex(EpisodeType::Story, 1);
  LoadScene("HomeScene");
  driver.Wait("\"Episode 1\"");
  ASSERT_TRUE(Map());
  EXPECT_EQ(Map()->ViewModel().EpisodeNumber(), 1);
}

// Wherever the party stands on its first sight of an episode, the camera keeps it and the stage it waits at clear of
// the HUD's plates above and its buttons below, and so is the stage that it walks to next, in a window of any shape:
// one wider than the phone's zooms the map in to fill it. The parameters are the number of the prologue's main stages
// won and the window's size.
struct CameraStart {
  int won;
  int width;
  int height;
};

class CameraStartTest : public EpisodeMapScreenTest, public testing::WithParamInterface<CameraStart> {
 protected:
  CameraStartTest() : EpisodeMapScreenTest(DateTime::Now(), GetParam().width, GetParam().height) {}

  // A new player who has won that many of the prologue's main stages opens the map for the first time since the game
  // started, so that the camera has no place to go back to. Gives the main stages in order.
  std::vector<Ref<LightStageData>> OpenTheMapWithMainStagesWon() {
    StartNewPlayer();
    std::vector<Ref<LightStageData>> mainLine;
    for (const Ref<LightStageData>& stage : GetContainer().Resolve<AllEpisodesData>().storyEpisodes[0]->stages) {
      if (!stage->IsSideStage()) mainLine.push_back(stage);
    }
    const size_t won = static_cast<size_t>(GetParam().won);
    EXPECT_LT(won, mainLine.size());
    auto& progress = GetContainer().Resolve<IGameProgressManager>();
    for (size_t i = 0; i < won && i < mainLine.size(); ++i) {
      progress.CompleteStage({.stageID = mainLine[i]->StageId(), .starsFlags = StarsFlags::StageCompleted});
    }
    progress.ClearFirstTimeCompletedStage();
    GetContainer().Bind<EpisodeCameraPositionManager>();
    LoadScene("HomeScene");
    driver.Wait("stage" + mainLine[std::min(won, mainLine.size() - 1)]->StageNumber() + "/button");
    driver.Run(0.5);
    return mainLine;
  }
};

TEST_P(CameraStartTest, ThePartyStartsClearOfTheHud) {
  const std::vector<Ref<LightStageData>> mainLine = OpenTheMapWithMainStagesWon();
  const size_t won = static_cast<size_t>(GetParam().won);
  ASSERT_LT(won, mainLine.size());
  const Rect title = Home().Root().Find("episodeTitle")->WorldRect();
  const Rect buttons = Home().Root().Find("HomeActionButtons")->WorldRect();
  // The stage that the party stands at, and the one that it sets out for next.
  for (size_t shown = won; shown < std::min(won + 2, mainLine.size()); ++shown) {
    const Weak<engine::SceneObject> node = Map()->Object().Find("stage" + mainLine[shown]->StageNumber());
    ASSERT_TRUE(node);
    const Rect stage = node->Find("button")->WorldRect();
    EXPECT_LE(stage.max.y, title.min.y) << "stage " << mainLine[shown]->StageNumber();
    EXPECT_GE(stage.min.y, buttons.max.y) << "stage " << mainLine[shown]->StageNumber();
  }
  TakePicture(driver, "episode_map_start_" + std::to_string(won) + "_" + std::to_string(GetParam().width));
}

// No stage of the map shows under the HUD's plates, its bars and the episode's title: a node that they would cover,
// such as the fourth stage's while the camera is on the first, is not drawn there and takes no tap, where it showed
// half-hidden between the World Map button and the stars' bar. Those below the title are drawn in full.
TEST_P(CameraStartTest, NoStageShowsUnderTheEpisodesTitle) {
  OpenTheMapWithMainStagesWon();
  const Rect title = Home().Root().Find("episodeTitle")->WorldRect();
  int drawn = 0;
  int hidden = 0;
  for (const Weak<StageNode>& node : Map()->Object().GetAllInChildren<StageNode>()) {
    const Rect marker = node->Object().Find("button")->WorldRect();
    const bool seen = node->Object().Alpha() > 0;
    SCOPED_TRACE(node->Object().Name());
    if (seen) {
      ++drawn;
      EXPECT_LE(marker.max.y, title.min.y) << "drawn under the title";
    } else {
      ++hidden;
      EXPECT_GT(marker.max.y, title.min.y) << "hidden below the title";
      // Through the real hit test, a press on its marker reaches the HUD or the map behind it.
      engine::Engine& screen = driver.GetEngine();
      const auto reached = screen.GetInput().ObjectAt(screen.GetViewport().ToScreen(marker.Center()));
      EXPECT_FALSE(reached && reached->GetInParents<StageNode>() == node) << "still tappable";
    }
  }
  EXPECT_GT(drawn, 0);
  if (GetParam().won == 0)
    EXPECT_GT(hidden, 0) << "the fourth stage lies under the HUD while the camera is on the first";
}

std::vector<CameraStart> CameraStarts() {
  std::vector<CameraStart> starts;
  for (const auto& [width, height] :
       {std::pair(750, 1334), std::pair(900, 1334), std::pair(1300, 900), std::pair(388, 691)})
    for (int won = 0; won <= 5; ++won) starts.push_back({won, width, height});
  return starts;
}

INSTANTIATE_TEST_SUITE_P(PrologueMainStages, CameraStartTest, testing::ValuesIn(CameraStarts()), [](const auto& info) {
  return std::to_string(info.param.won) + "_" + std::to_string(info.param.width) + "x" +
         std::to_string(info.param.height);
});

// The arrows to the episodes before and after stand clear of the HUD's title above and of the action buttons' strip
// below wherever the map opens and wherever it is scrolled, at every shape of window: an arrow that either would cover
// is not drawn there and takes no tap, as the stages are not, where Goblin Isles opened at 900x1334 with its
// "To Episode 1" half under the strip.
class EpisodeArrowsLookTest : public EpisodeMapScreenTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  EpisodeArrowsLookTest()
      : EpisodeMapScreenTest(HourAfterSaving(ReadSavedGame("late_game.json")), GetParam().first, GetParam().second) {}
};

// The late player, who has every episode's arrows to take.
TEST_P(EpisodeArrowsLookTest, TheArrowsToOtherEpisodesStandClearOfTheBars) {
  StartFromSave(ReadSavedGame("late_game.json"));
  LoadScene("HomeScene");
  driver.Wait("stage1/button");
  const Rect title = Home().Root().Find("episodeTitle")->WorldRect();
  const Rect strip = Home().Root().Find("actionStrip")->WorldRect();
  const size_t episodes = GetContainer().Resolve<AllEpisodesData>().storyEpisodes.size();
  int drawn = 0;
  int hidden = 0;
  for (int32_t episode = 0; episode < static_cast<int32_t>(episodes); ++episode) {
    Home().Root().GetInChildren<EpisodeMapLoader>()->LoadMap(episode);
    driver.Run(1);
    ASSERT_TRUE(Map());
    PinchableScrollRect& scroll = *Map()->Object().GetInChildren<PinchableScrollRect>();
    // Where the map opens, then scrolled to its foot and to its head.
    for (const char* where : {"opened", "foot", "head"}) {
      if (where[0] == 'f') scroll.SetVerticalPosition(0);
      if (where[0] == 'h') scroll.SetVerticalPosition(1);
      driver.Run(0.5);
      TakePicture(driver,
                  Format("episode_arrows_{0}_{1}_{2}x{3}", episode, where, GetParam().first, GetParam().second));
      for (const char* name : {"prevEpisode", "nextEpisode"}) {
        const Weak<engine::SceneObject> arrow = Map()->Object().Find(name);
        if (!arrow || !arrow->IsActive()) continue;
        SCOPED_TRACE(Format("episode {0} {1} {2}", episode, where, name));
        const Rect at = arrow->WorldRect();
        const bool clear = at.max.y <= title.min.y && at.min.y >= strip.max.y;
        // A drag brings each arrow clear: the previous one at the map's foot, the next one at its head.
        if ((where[0] == 'f' && name[0] == 'p') || (where[0] == 'h' && name[0] == 'n'))
          EXPECT_GT(arrow->Alpha(), 0) << "never drawn";
        if (arrow->Alpha() > 0) {
          ++drawn;
          EXPECT_TRUE(clear) << "drawn under a bar: " << at.min.y << ".." << at.max.y << " between " << strip.max.y
                             << " and " << title.min.y;
        } else {
          ++hidden;
          EXPECT_FALSE(clear) << "hidden in the clear";
          engine::Engine& screen = driver.GetEngine();
          const auto reached = screen.GetInput().ObjectAt(screen.GetViewport().ToScreen(at.Center()));
          bool onArrow = false;
          for (Weak<engine::SceneObject> at = reached; at && !onArrow; at = at->Parent()) onArrow = at == arrow;
          EXPECT_FALSE(onArrow) << "still tappable";
        }
      }
    }
  }
  EXPECT_GT(drawn, 0);
  EXPECT_GT(hidden, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, EpisodeArrowsLookTest, LookWindows(), WindowName);

// Where the late player's map opens, at both window shapes, every camp, mine and chest of the episode shows its picture
// and its name clear of the HUD's title board.
class LateEpisodeMapTest : public EpisodeMapScreenTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  LateEpisodeMapTest()
      : EpisodeMapScreenTest(HourAfterSaving(ReadSavedGame("late_game.json")), GetParam().first, GetParam().second) {}
};

TEST_P(LateEpisodeMapTest, TheFeaturesStandClearOfTheTitleBoard) {
  StartFromSave(ReadSavedGame("late_game.json"));
  LoadScene("HomeScene");
  driver.Wait("stage1/button");
  driver.Run(1);
  const Rect title = Home().Root().Find("episodeTitle")->WorldRect();
  int checked = 0;
  for (const auto& feature : Map()->Object().Find("unlockables")->Children()) {
    if (!feature->IsActiveSelf()) continue;
    for (const char* part : {"button/picture", "name"}) {
      EXPECT_FALSE(feature->Find(part)->WorldRect().Overlaps(title)) << feature->Name() << " " << part;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
  TakePicture(driver, "late_episode_map_" + std::to_string(GetParam().first));
}

INSTANTIATE_TEST_SUITE_P(Windows, LateEpisodeMapTest, testing::Values(std::pair(750, 1334), std::pair(720, 1600)),
                         [](const auto& info) { return std::to_string(info.param.first); });

// A tap on a locked stage opens nothing; the stage says that it is locked. Once open, a tap opens its popup.
TEST_F(EpisodeMapScreenTest, ALockedStageSaysSoWhenTapped) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Tap("stage2/button");
  driver.Wait("\"Stage 2 is locked!\"");
  EXPECT_FALSE(driver.Sees("\"Enemies\""));
  TakePicture(driver, "episode_map_locked_stage");
  driver.Tap("stage1/button");
  driver.Wait("\"Enemies\"");
  EXPECT_FALSE(driver.Sees("\"Stage 1 is locked!\""));
}

TEST_F(EpisodeMapScreenTest, ALockedDifficultySaysHowToOpenIt) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Tap("pickerButton");
  driver.Tap("hard");
  driver.Wait("\"Complete episode 3 (Normal) to unlock\"");
  driver.Tap("pickerButton");
  driver.Tap("normal");
  driver.Gone("\"Complete episode 3 (Normal) to unlock\"");
}

// Another screen may open the map on an episode that is locked at the difficulty in force: the map says so at once,
// not only after the difficulty changes.
TEST_F(EpisodeMapScreenTest, AMapOpenedOnALockedEpisodeShowsTheLock) {
  StartNewPlayer();
  GetContainer().Resolve<IGameProgressManager>().SetActiveEpisodeIndex(EpisodeType::Story, 1);
  LoadScene("HomeScene");
  driver.Wait("\"Episode 1\"");
  driver.Run(1);
  EXPECT_TRUE(driver.Sees("\"Complete the previous episode to unlock\""));
  TakePicture(driver, "episode_map_locked_episode");
}

// Back closes the open difficulty menu, as a tap beside it does; only on the bare map does it ask to leave the game.
TEST_F(EpisodeMapScreenTest, BackClosesTheDifficultyMenuBeforeAskingToLeave) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Tap("pickerButton");
  driver.Wait("hard");
  driver.Back();
  driver.Gone("hard");
  driver.Run(1);
  EXPECT_FALSE(driver.Sees("\"Yes\""));
  EXPECT_TRUE(driver.Sees("pickerButton"));
  driver.Back();
  driver.Wait("\"Yes\"");
}

// A stage where a hero joins shows, once the hero was won, the orbs of the hero that its stars hand out, when it
// hands out any; where it hands out none it shows no orbs and says nothing of it, where it warned of orbs for hero 0
// on every such stage each time a map opened.
TEST_F(EpisodeMapScreenTest, AHeroStageShowsTheOrbsItHandsOutAndWarnsOfNone) {
  const LogCapture log;
  StartFromSave(ReadSavedGame("late_game.json"));
  LoadScene("HomeScene");
  driver.Run(1);
  const size_t episodes = GetContainer().Resolve<AllEpisodesData>().storyEpisodes.size();
  for (int32_t episode = 0; episode < static_cast<int32_t>(episodes); ++episode) {
    Home().Root().GetInChildren<EpisodeMapLoader>()->LoadMap(episode);
    driver.Run(1);
    ASSERT_TRUE(Map());
  }
  EXPECT_THAT(log.warnings, testing::Not(testing::Contains(testing::HasSubstr("Tried setting hero orb"))));
  GetContainer().Resolve<ISagaDifficultyHolder>().SetDifficulty(SagaDifficulty::Normal);
  Home().Root().GetInChildren<EpisodeMapLoader>()->LoadMap(0);
  driver.Run(1);
  // The prologue's fifth stage, where the hero of its stars joined before.
  const Weak<engine::SceneObject> orbs = Map()->Object().Find("stage5/heroOrbsDisplay");
  ASSERT_TRUE(orbs);
  EXPECT_TRUE(orbs->IsActiveSelf());
  // The third, a plain stage that the hero stages name for their orbs at this difficulty.
  const Weak<engine::SceneObject> named = Map()->Object().Find("stage3/heroOrbsDisplay");
  ASSERT_TRUE(named);
  EXPECT_TRUE(named->IsActiveSelf());
  const Weak<engine::SceneObject> none = Map()->Object().Find("stage2/heroOrbsDisplay");
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->IsActiveSelf());
}

}  // namespace
}  // namespace velmora
