/*
 * Runs cutscene scenes on their timelines and checks how they start, are skipped and give way to
 * the next scene. The fixture loads a cutscene on top of whatever is open, after handing it the
 * player through a shared message, and taps the screen with exact frame timing. The intro test
 * starts the whole application instead and plays from the main menu through the first battle. Two
 * smaller tests call the hero numbering and the camera size choice directly.
 */
#include "app/game_setup.h"
#include "app/installers/install_scene_installers.h"
#include "core/async/frame_loop.h"
#include "core/ownership/tracked.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/battle_info.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/session/scenes/scene_messages.h"
#include "game/session/scenes/scene_names.h"
#include "screens/battle_view/cutscenes/cutscene_helpers.h"
#include "screens/battle_view/cutscenes/dynamic_timeline_bind.h"
#include "screens/battle_view/cutscenes/timeline_manager.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/startup/install_startup_screens.h"
#include "screens/ui/effects/motion_effects.h"
#include "support/battle_scene_test.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/first_battle.h"
#include "support/pictures.h"

namespace velmora {
namespace {

class CutscenesTest : public BattleSceneTest {
 protected:
  // The bindings are made in the constructor because it runs before SetUp, which already works
  // with the filled container.
  CutscenesTest() {
    container.Bind<CutsceneMessage>();
    // The years later lead on to the burning village.
    InstallStartupScreens(container);
    InstallSceneInstallers(container);
  }

  void SetUp() override {
    BattleSceneTest::SetUp();
    Stage({{{3, 6}}, {{2, 6}}}, {{{3, 0}}});
    // Made-to-order kinds have no figure of their own.
    for (const Ref<Character>& hero : info->localPlayer->AllCharacters()) {
      DataLoader::GetCharactersBaseDataByID(hero->BaseId())->charClass = "Rowan";
    }
  }

  // The message is filled before loading, so the cutscene finds its player as soon as it starts.
  // Additive loading keeps the scenes already open, which the fire wall needs to play over a
  // battle.
  engine::Scene& Load(const std::string& name) {
    Get<CutsceneMessage>().input = CutsceneMessageInputDto{info->localPlayer};
    return *Get<engine::SceneManager>().Load(name, {.mode = engine::LoadSceneMode::Additive});
  }
  bool IsLoaded(const std::string& name) { return static_cast<bool>(Get<engine::SceneManager>().Find(name)); }

  // A tap in the middle of the screen.
  void Tap() {
    auto& input = Get<engine::Engine>().GetInput();
    const Vector2 middle = Get<engine::Engine>().GetViewport().Size() * 0.5f;
    // Press and release each get a frame, so a tap lasts two frames, or 2/60 of a second; callers
    // subtract that from their waits.
    input.Press(middle);
    Loop().RunFrames(1);
    input.Release(middle);
    Loop().RunFrames(1);
  }

  FakeAnalyticsManager& Analytics() { return Get<FakeAnalyticsManager>(); }
};

TEST_F(CutscenesTest, YearsLaterShowsThePartysFirstHeroAndADoubleTapEndsItButTwoSlowTapsDoNot) {
  engine::Scene& scene = Load(INTRO_STAGE_YEARS_LATER_SCENE);
  const auto& bind = *scene.Root().GetInChildren<DynamicTimelineBind>();
  ASSERT_TRUE(bind.DynamicAvatar());
  EXPECT_TRUE(bind.DynamicAvatar()->Get<AvatarAnimationParams>());
  EXPECT_TRUE(bind.DynamicAvatar()->Get<SortObjectByY>());
  // The hero walks in along its track.
  Loop().RunFrames(1);
  const float start = bind.DynamicAvatar()->WorldPosition().x;
  Loop().RunFor(2);
  EXPECT_GT(bind.DynamicAvatar()->WorldPosition().x, start);
  TakePicture(Get<engine::Engine>(), "years_later");
  Tap();
  // The first two presses come 0.8 seconds apart: two frames of the tap plus this wait. That is
  // too slow for a double tap, so the scene must stay.
  Loop().RunFor(0.8 - 2.0 / 60);
  Tap();
  Loop().RunFrames(2);
  EXPECT_TRUE(IsLoaded(INTRO_STAGE_YEARS_LATER_SCENE));
  // A tap takes two frames of its own.
  Loop().RunFor(0.7 - 2.0 / 60);
  // This press follows the second tap's by about 0.73 seconds, which is close enough. The late
  // second tap thus counts as the first of a new pair and is not thrown away.
  Tap();
  Loop().RunFrames(2);
  // It was skipped, which its own time is reported with; the player's own story begins in the burning village. (This
  // test loads the cutscene past the game's scene manager, which therefore leaves it for the journeys to see go.)
  Loop().RunFor(1);
  EXPECT_TRUE(IsLoaded(INTRO_VILLAGE_ATTACK_SCENE));
  EXPECT_EQ(Analytics().Count("ReportCutsceneSkip"), 1);
  EXPECT_THAT(Analytics().CallsOf("ReportCutsceneStart"),
              testing::ElementsAre(testing::HasSubstr("Years Later"), testing::HasSubstr("IntroVillageAttacked")));
}

TEST_F(CutscenesTest, TheFireWallCannotBeSkippedAndLeavesByItselfWhenItEnds) {
  // Over the battle that it interrupts.
  Show();
  engine::Scene& scene = Load(FIRE_WALL_EFFECT_SCENE);
  auto& manager = *scene.Root().GetInChildren<TimelineManager>();
  Loop().RunFor(0.6);
  TakePicture(Get<engine::Engine>(), "fire_wall");
  // The request is reported to analytics although it is refused: the count rises to 1 while the
  // scene stays loaded. It leaves only later, within 3.1 seconds of being loaded.
  manager.SkipRequested();
  EXPECT_TRUE(IsLoaded(FIRE_WALL_EFFECT_SCENE));
  EXPECT_EQ(Analytics().Count("ReportCutsceneSkip"), 1);
  Loop().RunFor(2.5);
  EXPECT_FALSE(IsLoaded(FIRE_WALL_EFFECT_SCENE));
}

TEST_F(CutscenesTest, PastThePartyABindCountsOnThroughTheOtherHeroesAndFindsNoneBeyondThem) {
  Player& player = *info->localPlayer;
  const auto& party = player.Party();
  std::vector<Ref<Character>> others;
  for (const Ref<Character>& hero : player.AllCharacters()) {
    if (std::ranges::find(party, hero) == party.end()) others.push_back(hero);
  }
  // Party slots can be null, so the heroes are counted instead of taking the length of the list.
  // Numbers past the party start from this count: with two heroes in the party and one other,
  // number 2 is the other and number 3 gives null.
  const auto size =
      static_cast<int32_t>(std::ranges::count_if(party, [](const auto& hero) { return hero != nullptr; }));
  EXPECT_EQ(DynamicTimelineBind::HeroAtPartyNumber(player, 0), party.front());
  for (size_t i = 0; i < others.size(); ++i) {
    EXPECT_EQ(DynamicTimelineBind::HeroAtPartyNumber(player, size + static_cast<int32_t>(i)), others[i]);
  }
  EXPECT_EQ(DynamicTimelineBind::HeroAtPartyNumber(player, size + static_cast<int32_t>(others.size())), nullptr);
}

TEST(CameraDeviceAdjuster, ThePhonesShapeChoosesTheCameraSize) {
  // The first argument is width divided by height: about 0.46 for a tall phone, 0.56 for a 9:16
  // one and 0.75 for a tablet shape. Each picks a different one of the three sizes that follow.
  EXPECT_EQ(CameraDeviceAdjuster::SizeFor(9 / 19.5f, 1, 2, 3), 1);
  EXPECT_EQ(CameraDeviceAdjuster::SizeFor(9 / 16.f, 1, 2, 3), 2);
  EXPECT_EQ(CameraDeviceAdjuster::SizeFor(3 / 4.f, 1, 2, 3), 3);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A double tap on the intro's night of the attack jumps to its last moment once; further skips are only counted.
TEST(IntroCutscene, ADoubleTapJumpsToTheSkipPointOnceAndTheChoiceIsThenOpen) {
  // Uses the real installers and start routine, so the cutscene is reached as a player would reach
  // it, by tapping through the menu.
  engine::Driver game({.install = InstallApplication, .start = StartGame});
  game.Wait("\"New Game\"");
  game.Tap("\"New Game\"");
  game.Wait("\"The village is under attack!\"");
  auto& scenes = game.GetContainer().Resolve<engine::SceneManager>();
  auto& timeline = *scenes.Find(INTRO_VILLAGE_ATTACK_SCENE)->Root().GetInChildren<engine::Timeline>();
  auto& manager = *scenes.Find(INTRO_VILLAGE_ATTACK_SCENE)->Root().GetInChildren<TimelineManager>();
  // The skip point lies at 4 seconds. Checking that the time is below it first shows that the two
  // taps, 0.2 seconds apart, caused the jump and not a timeline that had already got there.
  EXPECT_LT(timeline.Time(), 4);
  game.TapAt({375, 667});
  game.Run(0.2);
  game.TapAt({375, 667});
  EXPECT_GE(timeline.Time(), 4);
  EXPECT_FALSE(manager.AllowsSkip());
  // One more request when no skip is allowed must not disturb the story; the first battle has to
  // be playable straight after it.
  manager.SkipRequested();
  game.Run(1.5);
  PlayFirstBattle(game);
  // The chosen hero is heard walking off the choice.
  Tracked listener;
  std::vector<std::string> sounds;
  // Subscribes after the battle has been played, so that footsteps heard during the fight cannot
  // satisfy the check below.
  game.GetEngine().GetAudio().onEffectPlayed.Add(&listener,
                                                 [&](const std::string& effect) { sounds.push_back(effect); });
  game.Tap("Wren/selectButton");
  game.Run(0.5);
  EXPECT_NE(std::ranges::find(sounds, "battle/step_1"), sounds.end());
  game.Wait("HomeScene/homeCanvas", 10);
}

}  // namespace
}  // namespace velmora
