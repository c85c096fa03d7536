#include <gtest/gtest.h>

#include "core/di/container.h"
#include "engine/assets/assets.h"
#include "engine/controls/button.h"
#include "engine/controls/toggle.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/session/i_scene_navigation_service.h"
#include "game/tutorials/tutorial_service.h"
#include "screens/tutorials/button_steps.h"
#include "screens/tutorials/input_mask.h"
#include "screens/tutorials/interface_steps.h"
#include "screens/tutorials/tutorial_scenario.h"
#include "screens/tutorials/waiting_steps.h"
#include "screens/ui/tags/tutorial_tags.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// Gets ready only when the test says so, and counts its runs.
struct GatedStep : TutorialStep {
  Task<> Initialize(Container& /*container*/) override { co_await ready.GetTask(); }
  Task<> Execute() override {
    ++executed;
    co_return;
  }

  TaskCompletionSource<> ready;
  int executed = 0;
};

// Ends, as a tap on a button that opens another scene does, by taking the player to that scene.
struct LeavingStep : TutorialStep {
  explicit LeavingStep(ISceneNavigationService& navigation) : navigation(navigation) {}
  Task<> Execute() override {
    navigation.LoadScene({.sceneId = "HomeScene"});
    co_return;
  }

  ISceneNavigationService& navigation;
};

// A lesson of its own that starts by itself and ends at once, to see whether the walk after a lesson reaches it.
struct FollowingLesson : ITutorialScenario, Tracked {
  explicit FollowingLesson(TutorialType type) : type(type) {}
  TutorialType GetTutorialType() const override { return type; }
  bool ActivateOnLoad() const override { return true; }
  bool UnlockConditionFulfilled() override { return true; }
  void AddSteps(Steps /*steps*/, bool /*clear*/, int32_t /*index*/) override {}
  Task<> PlayScenario() override {
    ++plays;
    co_return;
  }
  void AbortScenario() override {}
  bool TryPutBack() override { return false; }
  void UndoSettings() override {}

  TutorialType type;
  int plays = 0;
};

class TutorialScenarioTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    // The kingdom holds no lesson of the scenario's own type (the first, XP), which the episode map has.
    LoadScene("KingdomScene");
    scenario = GetContainer().Resolve<engine::SceneManager>().ActiveScene()->Root().Add<TutorialScenario>();
  }

  bool MaskIsLoaded() { return GetContainer().Resolve<ISceneNavigationService>().IsSceneLoaded("MaskScene"); }
  TutorialService& Service() { return GetContainer().Resolve<TutorialService>(); }

  Weak<TutorialScenario> scenario;
};

TEST_F(TutorialScenarioTest, AStepReadyAfterASkipShowsAndRunsNothing) {
  const auto first = MakeRef<GatedStep>();
  const auto second = MakeRef<GatedStep>();
  scenario->AddSteps({first, second}, true, ITutorialScenario::APPEND);
  const Task<bool> played = Service().TryPlayTutorial(scenario->GetTutorialType(), true);
  driver.Run(0.5);
  Service().AbortTutorial();
  first->ready.SetResult();
  driver.Run(1);
  EXPECT_EQ(first->executed, 0);
  EXPECT_EQ(second->executed, 0);
  EXPECT_FALSE(MaskIsLoaded());
  EXPECT_TRUE(played.IsDone());
  EXPECT_TRUE(Service().TutorialWasPlayed(scenario->GetTutorialType()));
  // Showing the current step again after the skip brings no mask back either.
  const Task<> refreshed = scenario->RefreshTutorialItems();
  driver.Run(0.5);
  EXPECT_TRUE(refreshed.IsDone());
  EXPECT_FALSE(MaskIsLoaded());
}

// A skip ends the step that was running there and then, whatever it waited for: it listens to its control no more,
// gives up its search for a tag, and the lesson of the scene that comes next follows once the mask has gone, rather
// than after a use of that control that may never come.
TEST_F(TutorialScenarioTest, ASkipEndsTheRunningStepAtOnceAndTheNextLessonFollows) {
  engine::SceneObject& root = GetContainer().Resolve<engine::SceneManager>().ActiveScene()->Root();
  const Weak<Button> button = root.CreateChild("lone")->Add<Button>();
  const Weak<engine::Toggle> toggle = root.CreateChild("switch")->Add<engine::Toggle>();
  TutorialTagService& tags = GetContainer().Resolve<TutorialTagService>();
  struct Case {
    const char* name;
    TutorialType lesson;
    // The lesson that starts by itself once the skipped one is over.
    TutorialType next;
    std::function<Ref<TutorialStep>()> make;
    std::function<void()> check;
  };
  const std::vector<Case> cases = {
      {"a button step", TutorialType::Stage, TutorialType::RangedBattle,
       [&] {
         const auto step = MakeRef<TutorialDialogButtonStep>();
         step->SetButton(button);
         step->storyState = {{.characterName = "Sergeant Oswin", .characterSaying = "Tap it."}};
         return step;
       },
       [&] { EXPECT_FALSE(button->onClick.HasHandlers()); }},
      {"a toggle step", TutorialType::Summon, TutorialType::BattleTrees,
       [&] {
         const auto step = MakeRef<TutorialToggleStep>();
         step->toggle = toggle;
         return step;
       },
       [&] { EXPECT_FALSE(toggle->onValueChanged.HasHandlers()); }},
      {"a tag step waiting for its tag", TutorialType::Rank, TutorialType::BattleTowers,
       [&] {
         const auto step = MakeRef<TutorialTagStep>();
         step->stepId = "kingdom.nowhere";
         step->dynamicStep = MakeRef<TutorialButtonStep>();
         return step;
       },
       [&] { EXPECT_FALSE(tags.HasPendingRequest("kingdom.nowhere")); }},
      {"a step waiting for a signal", TutorialType::Training, TutorialType::QuickBattle,
       [] { return MakeRef<TutorialWaitRankUpAnimationStep>(); }, [] {}},
  };
  engine::Scene& scene = *GetContainer().Resolve<engine::SceneManager>().ActiveScene();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // A skipped lesson is done for good: each case plays one of its own.
    const std::string lesson = ToString(each.lesson);
    driver.GetEngine().GetAssets().Provide("templates/tests/" + lesson + ".xml",
                                           R"(<Node component="TutorialScenario" tutorialType=")" + lesson + R"("/>)");
    const Weak<TutorialScenario> skipped = scene.Instantiate("tests/" + lesson, &root)->Get<TutorialScenario>();
    skipped->AddSteps({MakeRef<GatedStep>(), each.make()}, true, ITutorialScenario::APPEND);
    static_cast<GatedStep&>(*skipped->TutorialSteps().front()).ready.SetResult();
    const auto next = MakeRef<FollowingLesson>(each.next);
    Service().SubscribeScenario(each.next, *next);
    const Task<bool> played = Service().TryPlayTutorial(each.lesson, true);
    driver.Wait("\"Skip\"", InputMask::SKIP_DELAY_SECONDS + 2);
    ASSERT_FALSE(played.IsDone());
    driver.Tap("\"Skip\"");
    driver.Run(1);
    EXPECT_TRUE(played.IsDone());
    EXPECT_FALSE(MaskIsLoaded());
    EXPECT_EQ(next->plays, 1);
    EXPECT_FALSE(Service().IsTutorialPlaying());
    each.check();
    Service().UnSubscribeScenario(each.next);
  }
}

// Two lessons of one scene that come together and look for the same control play one after the other: the second
// waits for the first to end rather than asking for the same tag at once, which would end it with an error.
TEST_F(TutorialScenarioTest, TwoLessonsOfOneSceneThatComeTogetherPlayOneAfterTheOther) {
  TutorialTagService& tags = GetContainer().Resolve<TutorialTagService>();
  std::string lessons;
  for (const char* type : {"Rank", "Training"}) {
    lessons += std::string(R"(<Node component="TutorialScenario" activateOnLoad="true" tutorialType=")") + type +
               R"("><tutorialSteps><Tag tag="kingdom.drill"><Button/></Tag></tutorialSteps></Node>)";
  }
  driver.GetEngine().GetAssets().Provide("templates/tests/drill_lessons.xml", "<Node>" + lessons + "</Node>");
  engine::Scene& scene = *GetContainer().Resolve<engine::SceneManager>().ActiveScene();
  scene.Instantiate("tests/drill_lessons", &scene.Root());
  driver.Run(1);
  EXPECT_EQ(Service().CurrentlyPlayingTutorial(), TutorialType::Rank);
  EXPECT_TRUE(tags.HasPendingRequest("kingdom.drill"));
  EXPECT_FALSE(Service().TutorialWasPlayed(TutorialType::Training));

  // Skipped, the first makes way for the second, which now looks for the tag in its turn.
  Service().AbortTutorial();
  driver.Run(1);
  EXPECT_EQ(Service().CurrentlyPlayingTutorial(), TutorialType::Training);
  EXPECT_TRUE(tags.HasPendingRequest("kingdom.drill"));
  EXPECT_FALSE(Service().TutorialWasPlayed(TutorialType::Training));
}

TEST_F(TutorialScenarioTest, StepsPlayOverTheMaskOneAfterAnotherAndTheMaskGoesAtTheEnd) {
  const auto first = MakeRef<GatedStep>();
  const auto second = MakeRef<GatedStep>();
  first->ready.SetResult();
  second->ready.SetResult();
  scenario->AddSteps({first}, true, ITutorialScenario::APPEND);
  scenario->AddSteps({second}, false, ITutorialScenario::APPEND);
  EXPECT_THROW(scenario->AddSteps({second}, false, 5), std::out_of_range);
  const Task<bool> played = Service().TryPlayTutorial(scenario->GetTutorialType(), true);
  driver.Run(2);
  EXPECT_EQ(first->executed, 1);
  EXPECT_EQ(second->executed, 1);
  ASSERT_TRUE(played.IsDone());
  EXPECT_TRUE(played.Get());
  EXPECT_FALSE(MaskIsLoaded());
  EXPECT_TRUE(Service().TutorialWasPlayed(scenario->GetTutorialType()));
}

// A lesson is done once its last step is, even when that step leaves the scene while the mask goes; one whose scene
// goes before its last step is not, and comes again with the scene, from its first step.
TEST_F(TutorialScenarioTest, ALessonLeftMidwayComesBackAndOneWhoseLastStepLeavesItsSceneIsDone) {
  auto& navigation = GetContainer().Resolve<ISceneNavigationService>();
  const TutorialType lesson = scenario->GetTutorialType();
  const auto first = MakeRef<GatedStep>();
  first->ready.SetResult();
  const auto waiting = MakeRef<GatedStep>();
  scenario->AddSteps({first, waiting}, true, ITutorialScenario::APPEND);
  Service().TryPlayTutorial(lesson, true);
  driver.Run(1);
  ASSERT_EQ(first->executed, 1);
  ASSERT_TRUE(MaskIsLoaded());
  navigation.LoadScene({.sceneId = "HomeScene"});
  driver.Run(3);
  EXPECT_FALSE(scenario);
  EXPECT_FALSE(Service().TutorialWasPlayed(lesson));
  EXPECT_FALSE(Service().IsTutorialPlaying());

  LoadScene("KingdomScene");
  scenario = GetContainer().Resolve<engine::SceneManager>().ActiveScene()->Root().Add<TutorialScenario>();
  const auto again = MakeRef<GatedStep>();
  again->ready.SetResult();
  scenario->AddSteps({again, MakeRef<LeavingStep>(navigation)}, true, ITutorialScenario::APPEND);
  Service().TryPlayTutorial(lesson, false);
  driver.Run(3);
  EXPECT_EQ(again->executed, 1);
  EXPECT_FALSE(scenario);
  EXPECT_TRUE(Service().TutorialWasPlayed(lesson));
  EXPECT_FALSE(Service().IsTutorialPlaying());
  EXPECT_FALSE(MaskIsLoaded());
}

// No tap reaches the screen through the mask. The tap area over the control in the hole takes one only once the hole
// has opened, passes it to the control as a tap on the control would, and shuts; a control that is off is not
// pressed by it.
TEST_F(TutorialScenarioTest, TheHolePassesOneTapToItsControlOnceItHasOpened) {
  engine::Button& target =
      *driver.GetEngine().Scenes().ActiveScene()->Root().Find("playModesButton")->Get<engine::Button>();
  int pressed = 0;
  target.onClick.Add([&pressed] { ++pressed; });
  const auto waitForTheHole = [&] {
    for (int frame = 0; frame < 200; ++frame) {
      const Weak<InputMask> mask = driver.GetEngine().Scenes().FindFirst<InputMask>();
      if (mask && mask->IsHoleOpen()) return;
      driver.Run(0.05);
    }
    FAIL() << "the hole did not open";
  };
  const auto tapAtTheTarget = [&] {
    const Vector2 centre = target.Object().ScreenRect().Center();
    driver.TapAt({centre.x, driver.GetEngine().GetViewport().Size().y - centre.y});
  };
  const auto step = MakeRef<TutorialButtonStep>();
  step->SetButton(&target);
  scenario->AddSteps({step}, true, ITutorialScenario::APPEND);
  const Task<bool> played = Service().TryPlayTutorial(scenario->GetTutorialType(), true);
  driver.Wait("MaskScene/inputMask");
  tapAtTheTarget();
  EXPECT_EQ(pressed, 0) << "the hole is still opening";
  target.SetInteractable(false);
  waitForTheHole();
  tapAtTheTarget();
  EXPECT_EQ(pressed, 0) << "the control is off";
  EXPECT_FALSE(played.IsDone());
  target.SetInteractable(true);
  driver.Tap("playModesButton");
  EXPECT_EQ(pressed, 1);
  driver.Run(1);
  EXPECT_TRUE(played.IsDone());
  EXPECT_FALSE(MaskIsLoaded());
}

// With more lines to come, the dialog invites a tap on its parchment, clear of the rim around it.
TEST_F(TutorialScenarioTest, ADialogsTapToContinueStandsOnItsParchmentClearOfItsRim) {
  const auto step = MakeRef<TutorialDialogButtonStep>();
  step->SetButton(driver.GetEngine().Scenes().ActiveScene()->Root().Find("playModesButton")->Get<engine::Button>());
  step->storyState = {{.characterName = "Sergeant Oswin", .characterSaying = "Welcome to your kingdom, my lord!"},
                      {.characterName = "Sergeant Oswin", .characterSaying = "Tap Play."}};
  scenario->AddSteps({step}, true, ITutorialScenario::APPEND);
  const Task<bool> played = Service().TryPlayTutorial(scenario->GetTutorialType(), true);
  driver.Wait("\"Tap to continue\"");
  driver.Run(1);
  const Weak<InputMask> mask = driver.GetEngine().Scenes().FindFirst<InputMask>();
  ASSERT_TRUE(mask);
  const Weak<engine::SceneObject> box = mask->Object().Find("maskCanvas/dialog/box");
  ASSERT_TRUE(box);
  const Rect parchment = box->ScreenRect();
  const Rect hint = box->Find("next")->ScreenRect();
  // The frame's rim and its outline take 22 of the box's 290 units of height on each side.
  const float rim = 22 * parchment.Height() / 290;
  EXPECT_GE(hint.min.y - parchment.min.y, rim);
  EXPECT_GE(parchment.max.x - hint.max.x, rim);
  driver.Tap("\"Tap to continue\"");
  driver.Tap("playModesButton");
  driver.Run(1);
  EXPECT_TRUE(played.IsDone());
}

// A dialog step that frames no part of the screen still shows its words over the dimmed screen, and a tap anywhere
// ends it, so the player is never left before a dark screen with nothing to read.
TEST_F(TutorialScenarioTest, ADialogMaskWithoutAnAreaShowsItsWordsAndATapAnywhereEndsIt) {
  const auto dialog = MakeRef<TutorialDialogMask>();
  dialog->storyState = {{.characterName = "Sergeant Oswin", .characterSaying = "Your heroes wait in the barracks."}};
  scenario->AddSteps({dialog}, true, ITutorialScenario::APPEND);
  const Task<bool> played = Service().TryPlayTutorial(scenario->GetTutorialType(), true);
  driver.Wait("\"Your heroes wait in the barracks.\"");
  EXPECT_TRUE(driver.Sees("\"Sergeant Oswin\""));
  driver.Run(1.5);
  EXPECT_FALSE(played.IsDone());
  driver.TapAt({375, 300});
  driver.Gone("\"Your heroes wait in the barracks.\"");
  driver.Run(1);
  ASSERT_TRUE(played.IsDone());
  EXPECT_TRUE(played.Get());
  EXPECT_FALSE(MaskIsLoaded());
}

// A line's extra content is made from its address beside the words, at four fifths of its size, and goes with its
// line. An address that names nothing is reported and the lesson goes on without it.
TEST_F(TutorialScenarioTest, ALinesExtraContentComesFromItsAddressAndOneThatIsMissingDoesNotStopTheLesson) {
  driver.GetEngine().GetAssets().Provide("templates/tests/banner.xml", R"(<Text id="banner" text="Three stars"/>)");
  const auto shown = MakeRef<TutorialDialogMask>();
  shown->storyState = {{.characterSaying = "Win with every hero standing.", .customContentAddress = "tests/banner"}};
  const auto missing = MakeRef<TutorialDialogMask>();
  missing->storyState = {{.characterSaying = "Then claim the chest.", .customContentAddress = "tests/nothing"}};
  scenario->AddSteps({shown, missing}, true, ITutorialScenario::APPEND);
  const Task<bool> played = Service().TryPlayTutorial(scenario->GetTutorialType(), true);
  driver.Wait("\"Three stars\"");
  const Weak<TutorialDialog> words =
      driver.GetEngine().Scenes().FindFirst<TutorialDialog>(engine::Search::IncludeInactive);
  ASSERT_TRUE(words);
  const Weak<SceneObject> banner = words->Object().Find("customContent/banner");
  ASSERT_TRUE(banner);
  EXPECT_FLOAT_EQ(banner->Scale().x, TutorialDialog::CUSTOM_CONTENT_SCALE);
  EXPECT_THAT(
      [&] {
        driver.TapAt({375, 300});
        driver.Run(1);
      },
      testing::ThrowsMessage<engine::DriverFailure>(testing::HasSubstr("'tests/nothing' could not be made")));
  driver.Wait("\"Then claim the chest.\"");
  EXPECT_FALSE(driver.Sees("\"Three stars\""));
  driver.TapAt({375, 300});
  driver.Run(1);
  ASSERT_TRUE(played.IsDone());
  EXPECT_TRUE(played.Get());
}

// A list that recycles the cell a lesson points at hands the step the cell now showing that hero: the mask frames it,
// and a tap there goes on with the lesson.
TEST_F(TutorialScenarioTest, AButtonStepHandedAnotherCellOnTheScreenIsFramedThere) {
  engine::SceneObject& root = GetContainer().Resolve<engine::SceneManager>().ActiveScene()->Root();
  const Weak<Button> first = root.CreateChild("first")->Add<Button>();
  const Weak<Button> second = root.CreateChild("second")->Add<Button>();
  const auto step = MakeRef<TutorialButtonStep>();
  step->SetButton(first);
  scenario->AddSteps({step}, true, ITutorialScenario::APPEND);
  const Task<bool> played = Service().TryPlayTutorial(scenario->GetTutorialType(), true);
  driver.Run(1);
  const Weak<InputMask> mask = driver.GetEngine().Scenes().FindFirst<InputMask>(engine::Search::IncludeInactive);
  ASSERT_TRUE(mask);
  ASSERT_EQ(mask->Items().ClickArea.Get(), first.Get());
  step->SetButton(second);
  driver.Run(0.5);
  EXPECT_EQ(mask->Items().ClickArea.Get(), second.Get());
  first->onClick();
  driver.Run(0.5);
  EXPECT_FALSE(played.IsDone());
  second->onClick();
  driver.Run(1);
  EXPECT_TRUE(played.IsDone());
}

}  // namespace
}  // namespace velmora
