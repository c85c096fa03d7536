/*
 * Drives scene navigation, the loading overlay, popup controllers and the game's own scene flow
 * through one container, on scenes given as short pieces of XML. Requests return tasks: a test
 * awaits them, or runs the driver for a while and looks at the state in between. The fixtures
 * build on one another, from the services and three plain scenes to six letters, a home scene with
 * a fake session, and a start-up check that the test finishes by hand. Whether input is on,
 * whether the overlay shows and which scenes are loaded is the state that most of the tests
 * compare.
 */
#include "core/async/frame_loop.h"
#include "core/signals/signal_bus.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_graphics.h"
#include "engine/text/text.h"
#include "engine/window/frame_stats.h"
#include "engine/window/scene_turnover.h"
#include "game/backend/i_firebase_state_provider.h"
#include "game/maps/explore/explore_dto_preprocessor.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "screens/navigation/install_navigation.h"
#include "screens/ui/controllers/abstract_ui_controller.h"
#include "screens/ui/controllers/kept_screens.h"
#include "screens/ui/controllers/payload_popup.h"
#include "screens/ui/controllers/screen_loader.h"
#include "screens/ui/loading/install_loading_overlays.h"
#include "screens/ui/loading/loading_overlay_visuals.h"
#include "screens/ui/stack/install_screen_stack.h"
#include "screens/ui/stack/stack_collaborators.h"
#include "support/engine_test.h"
#include "support/fakes/fake_session.h"

namespace velmora {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using enum LoadingScreenMode;

struct Letter {
  std::string text;
};

// Puts its payload's text on the screen, so that a test can tell which payload is shown by waiting
// for that text.
class LetterPopup : public PayloadPopup<Letter> {
 public:
  void Bind(Binder& b) override {
    ModalPopup::Bind(b);
    // The name matches the id of the text in the letter scenes' XML.
    b("body", body);
  }
  // Set from the payload here and not in Bind, so that a popup whose scene stays loaded shows the
  // text of the next payload too.
  void ReloadScreenData() override { body->SetText(payload->text); }

 private:
  Weak<Text> body;
};

// Allows Town alone as the parent scene. Its fields are open so that a test can change how it
// behaves between two calls.
struct LetterController : AbstractUIController<LetterPopup, IUIController<Letter>> {
  std::string SceneName() const override { return sceneName; }
  AllowedScenes AllowedParentScenes() const override { return std::vector<std::string>{"Town"}; }
  void OnClosedHandler() override { ++closes; }
  bool KeepsSceneWhenClosed() const override { return keeps; }

  // Tests point this at other scenes: each of the six letters has its own, and a name with no
  // scene makes the load fail.
  std::string sceneName = "Letter";
  // When true, the closed scene is not let go as later screens load.
  bool keeps = false;
  // Goes up once for each real close. Dismissing a letter that is already closed must leave it as
  // it was.
  int closes = 0;
};

class NavigationTest : public EngineTest {
 protected:
  NavigationTest() {
    container.Bind<EventSystemUtil>().As<IEventSystemUtil>();
    InstallScreenStack(container);
    InstallLoadingOverlays(container);
    InstallNavigation(container);
    container.Bind<LetterController>();
    // The scenes' XML asks for the component by this name, so it is registered before a letter
    // scene is loaded.
    engine.Components().Add<LetterPopup>("LetterPopup");
    // Town carries the back button's listener and Field does not; the tests that call
    // driver.Back() load Town first.
    assets.Provide("scenes/town.xml", R"(<Scene component="BackButtonListener"/>)");
    assets.Provide("scenes/field.xml", "<Scene/>");
    assets.Provide("scenes/letter.xml",
                   R"(<Scene><Popup component="LetterPopup" onClose="Close"><Text id="body"/></Popup></Scene>)");
    container.Start();
  }

  ISceneNavigationService& Navigation() { return container.Resolve<ISceneNavigationService>(); }
  ILoadingProgressOverlay& Overlay() { return container.Resolve<ILoadingProgressOverlay>(); }
  LetterController& Letters() { return container.Resolve<LetterController>(); }
  bool IsInputOn() { return container.Resolve<Input>().IsEnabled(); }
  // Frames as a window draws them, offscreen: a step, the scenes' turnover, the drawing and the pictures it began made.
  struct DrawnFrames {
    explicit DrawnFrames(NavigationTest& test) : test(test), turnover(test.engine, window.GetPainter()) {}
    // The scene in front of the frame drawn.
    std::string Next() {
      // The order matters: the step changes the scenes, the turnover follows it, and then the
      // result is drawn. Waiting for the pictures at the end keeps the count of late ones from
      // depending on how fast the other cores are.
      test.driver.Run(1.0 / 60);
      turnover.AfterStep();
      window.DrawIfChanged(false);
      window.GetPainter().AwaitMaking();
      return engine::FrameStats::FrontScene(window.LastList(), test.scenes.Persistent());
    }
    engine::Painter& Painter() { return window.GetPainter(); }

    NavigationTest& test;
    // Declared before the turnover, which takes this window's painter when it is built; members
    // are built in the order of their declaration.
    engine::Offscreen window{test.engine};
    engine::SceneTurnover turnover;
  };

  // The request is queued even if the caller drops the task, as some tests do.
  Task<LoadSceneResult> Request(std::string scene, LoadingScreenMode screen = None, LoadMode mode = LoadMode::Single) {
    return Navigation().LoadScene({.sceneId = std::move(scene), .loadMode = mode, .loadingScreenMode = screen});
  }
  // Errors are left for the test to take.
  template <class T>
  T Await(Task<T> task) {
    // Runs the frame loop until the task is done, so frames pass here. A failed load comes back as
    // a result to look at.
    return FrameLoop::Current().Await(task);
  }

  // Set before the constructor's body runs, though it is declared below it, so the installs above
  // can use it.
  Container& container = driver.GetContainer();
};

TEST_F(NavigationTest, RequestsRunInOrderAndShareALoadedScene) {
  std::vector<std::string> loaded;
  Navigation().OnSceneLoaded.Add([&](const std::string& name, LoadMode) { loaded.push_back(name); });
  // Three requests wait in one queue. The last finds Town loaded by the first and is given the
  // same container, so no second load of Town is announced.
  const auto first = Request("Town");
  Request("Field", None, LoadMode::Additive);
  const auto again = Request("Town");
  // Input goes off as soon as a request is made, before a frame has run.
  EXPECT_FALSE(IsInputOn());
  EXPECT_TRUE(Navigation().IsLoadingInProgress("Town"));
  const auto shared = Await(again).Value();
  EXPECT_TRUE(shared && shared == first.Get().Value());
  // The additive scene stays the active one though Town was asked for again after it; the main
  // scene is the one loaded alone.
  EXPECT_EQ(Navigation().GetActiveSceneName(), "Field");
  EXPECT_EQ(Navigation().GetMainSceneName(), "Town");

  // Not awaited: the request after it must still load Field anew, which is why Field stands twice
  // in the list below.
  Navigation().UnloadScene("Field");
  EXPECT_TRUE(Await(Request("Field", None, LoadMode::Additive)).Value());
  // SingleReload builds Town again although it is loaded, and takes Field away with it.
  Await(Request("Town", None, LoadMode::SingleReload));
  EXPECT_THAT(loaded, ElementsAre("Town", "Field", "Field", "Town"));
  EXPECT_FALSE(Navigation().IsSceneLoaded("Field"));
  EXPECT_TRUE(IsInputOn());
}

TEST_F(NavigationTest, OnlyARealManualLoadLeavesTheOverlayUp) {
  // The first request really loads Town, so with a manual mode the overlay stays up and input
  // stays off until StopLoading.
  Await(Request("Town", ProgressManualHide));
  EXPECT_TRUE(Overlay().IsDisplaying());
  EXPECT_FALSE(IsInputOn());
  Overlay().StopLoading();
  // Town is loaded by now, so the first request in each round has nothing to load, and the second
  // fails. Neither may leave the overlay up, even in the manual modes, because no scene has come
  // that would stop it.
  for (const auto mode : {None, OverlayAutoHide, OverlayManualHide, ProgressAutoHide, ProgressManualHide}) {
    SCOPED_TRACE(ToString(mode));
    EXPECT_TRUE(Await(Request("Town", mode)).IsOk());
    const auto refused = Request("Nowhere", mode);
    // Queued behind the refused request, so once this is done the refused task is done too and its
    // error can be read.
    EXPECT_TRUE(Await(Request("Field", None, LoadMode::Additive)).IsOk());
    EXPECT_EQ(refused.Get().Error().errorCode, LoadSceneErrorCode::LoadingTasksFailed);
    EXPECT_THAT(TakeErrors(), HasSubstr("Nowhere"));
    EXPECT_FALSE(Overlay().IsDisplaying());
    EXPECT_TRUE(IsInputOn());
  }
}

TEST_F(NavigationTest, PushedTasksHoldTheSceneBackAndAQueuedRequestGetsItsOwnOutcome) {
  // Finished by the test itself, so the load can be looked at while it is held back.
  const TaskCompletionSource<bool> work;
  Overlay().PushTaskToWaitFor(work.GetTask());
  Overlay().SetLoadingDescription("Entering Battle");
  std::vector<float> progress;
  const auto town = Request("Town");
  const auto field = Navigation().LoadScene(
      {.sceneId = "Field",
       .loadingScreenMode = ProgressAutoHide,
       .sceneProgressChangedCallback = [&](const auto&, LoadMode, float value) { progress.push_back(value); }});
  driver.Run(1);
  EXPECT_TRUE(driver.Sees("\"Entering Battle\""));
  EXPECT_FALSE(scenes.IsLoaded("Field"));
  // Progress stops just short of 1 while the pushed task is open.
  EXPECT_THAT(progress.back(), AnyOf(0.96f, 0.97f));

  work.SetException(std::runtime_error("No road"));
  // The task's failure becomes the outcome of the request that waited for it. Its scene is loaded
  // all the same and its progress reaches 1, while Town, asked for earlier without an overlay,
  // keeps its own success.
  EXPECT_FALSE(Await(field).IsOk());
  EXPECT_THAT(TakeErrors(), HasSubstr("No road"));
  EXPECT_TRUE(town.Get().IsOk());
  EXPECT_TRUE(Navigation().IsSceneLoaded("Field"));
  EXPECT_EQ(progress.back(), 1);
  // A failed task is dropped like a finished one; if it stayed, it would hold back the next load
  // as well.
  EXPECT_FALSE(Overlay().HasPendingTasks());
  EXPECT_TRUE(IsInputOn());
}

TEST_F(NavigationTest, TheOverlayShowsPercentagesAndFreesOnlyItsOwnHoldOnInput) {
  // Progress given before the start does not count: the overlay opens at 0%, not at 20%.
  Overlay().UpdateProgress(0.2f);
  Overlay().StartLoading();
  driver.Wait("\"0%\"");
  // The percentage is rounded, not cut off: 0.456 shows as 46%, where cutting would give 45%.
  Overlay().UpdateProgress(0.456f);
  driver.Wait("\"46%\"");
  // A second hold on input, apart from the overlay's. Two stops in a row must not release it, so
  // input is still off at the end.
  container.Resolve<Input>().SetEnabled(false);
  Overlay().StopLoading();
  Overlay().StopLoading();
  driver.Gone("\"*%\"");
  EXPECT_FALSE(IsInputOn());
}

// Where frames are drawn, the overlay covers the scenes under it whole and they are not drawn; once stopped it stays
// up, input still off, while the pictures that they now show, as their code has set them, are made on other cores, so
// that the first frame that shows them asks for none of them. A start meanwhile keeps it up until its own stop.
TEST_F(NavigationTest, TheOverlayLiftsOnceThePicturesOfWhatItCoveredAreMade) {
  assets.Provide("scenes/gallery.xml",
                 R"(<Scene><Canvas><Image id="chest" width="300" height="300"/><Text id="caption"/></Canvas></Scene>)");
  DrawnFrames frames(*this);
  engine::Painter& painter = frames.Painter();
  const auto frame = [&] { return frames.Next(); };
  Overlay().StartLoading();
  Await(Request("Gallery"));
  // As the scene's code sets what it opens with.
  const auto gallery = scenes.Find("Gallery");
  ASSERT_TRUE(gallery);
  // Set after the load, while the overlay covers the scene, so these pictures could not have been
  // made as the scene was built.
  gallery->Root().Find("chest")->Get<engine::Image>()->SetSprite("icons/chests/closed");
  gallery->Root().Find("caption")->Get<engine::Text>()->SetText("A chest");
  EXPECT_EQ(frame(), "Persistent");
  // Taken after a covered frame, so anything late before this point, such as the overlay's own
  // pictures, is left out of the comparison.
  const int64_t lateBefore = painter.LateCount();

  // The frames that it stood for.
  const auto lifts = [&] {
    int frames = 0;
    // The overlay may go during a frame, so the frame that ends the loop is not checked here; each
    // one before it must show the overlay with input off.
    for (std::string front = frame(); Overlay().IsDisplaying(); front = frame()) {
      EXPECT_EQ(front, "Persistent");
      EXPECT_FALSE(IsInputOn());
      // Without this limit an overlay that never lifts would hang the test; now it fails at the
      // check after the loop.
      if (++frames > LoadingOverlayVisuals::LIFT_FRAMES_AT_MOST) break;
    }
    EXPECT_FALSE(Overlay().IsDisplaying());
    EXPECT_EQ(frame(), "Gallery");
    EXPECT_TRUE(IsInputOn());
    return frames;
  };
  Overlay().StopLoading();
  EXPECT_GT(lifts(), 0) << "it stood while they were made";
  EXPECT_EQ(painter.LateCount(), lateBefore) << "the chest and its caption were made before the overlay lifted";

  Overlay().StartLoading();
  gallery->Root().Find("caption")->Get<engine::Text>()->SetText("Another chest");
  Overlay().StopLoading();
  // Comes while the lift from the stop above is still under way and must call it off. Twice the
  // longest lift then passes, which shows that the overlay was kept and is not merely slow to go.
  Overlay().StartLoading();
  for (int i = 0; i < 2 * LoadingOverlayVisuals::LIFT_FRAMES_AT_MOST; ++i) EXPECT_EQ(frame(), "Persistent");
  EXPECT_TRUE(Overlay().IsDisplaying());
  Overlay().StopLoading();
  lifts();
  EXPECT_EQ(painter.LateCount(), lateBefore) << "the new caption too";
}

// A screen of some hundreds of words, as home is, has them made under the overlay a frame's share at a time, where
// scenes are built over frames, and still none of them is asked for at the frame that first shows it.
TEST_F(NavigationTest, TheOverlayMakesManyWordsOfWhatItCoveredAFrameShareAtATime) {
  constexpr int WORDS = 400;
  std::string captions;
  // Each caption is a different number, so there are 400 separate words to make.
  for (int i = 0; i < WORDS; ++i) captions += "<Text style=\"small\" text=\"" + std::to_string(i) + "\"/>";
  assets.Provide("scenes/gallery.xml",
                 R"(<Scene><Canvas><Grid cell="36 30" width="750">)" + captions + "</Grid></Canvas></Scene>");
  DrawnFrames drawn(*this);
  // Gives building a share of seconds in each frame; the number of frames expected below is
  // reckoned from the same share.
  scenes.BuildOverFrames(engine::SceneManager::DEFAULT_BUILD_SECONDS, false);
  engine::Painter& painter = drawn.Painter();
  const auto frame = [&] { drawn.Next(); };
  Overlay().StartLoading();
  Await(Request("Gallery"));
  frame();
  const int64_t lateBefore = painter.LateCount();
  Overlay().StopLoading();
  int frames = 0;
  // The bound is looser than the limit checked below, so a lift that is too slow ends the loop and
  // is reported.
  for (; Overlay().IsDisplaying() && frames < 3 * LoadingOverlayVisuals::LIFT_FRAMES_AT_MOST; ++frames) frame();
  // One frame more, so that the gallery has been drawn in front before the late count is read.
  frame();
  // Words that fit into one frame's share. If it were 50, the 400 words would fill 8 frames, and
  // the overlay would have to stand for more than 8.
  const double share = engine::SceneManager::DEFAULT_BUILD_SECONDS / engine::Painter::FORESEEN_WORD_SECONDS;
  EXPECT_GT(frames, static_cast<int>(WORDS / share)) << "the words took more than one frame's share";
  EXPECT_LE(frames, 2 * LoadingOverlayVisuals::LIFT_FRAMES_AT_MOST);
  EXPECT_FALSE(Overlay().IsDisplaying());
  EXPECT_EQ(painter.LateCount(), lateBefore) << "every caption was made before the overlay lifted";
  scenes.BuildInOneFrame();
}

// A stop that no start went before is not counted, so that the next start still shows the overlay.
TEST_F(NavigationTest, ACountedLocalOverlayStaysUntilItsLastStop) {
  LoadUi(R"(<Include id="wait" template="ui/loading/local_overlay" referenceCounted="true"/>)");
  auto& overlay = Named<LocalLoadingOverlay>("wait");
  overlay.StartLoading();
  overlay.StartLoading();
  overlay.StopLoading();
  EXPECT_TRUE(overlay.IsActive());
  overlay.StopLoading();
  EXPECT_FALSE(overlay.IsActive());
  // The count is already 0 here. Were it to fall to -1, the next start would bring it only to 0
  // and the overlay would stay hidden.
  overlay.StopLoading();
  overlay.StartLoading();
  EXPECT_TRUE(overlay.IsActive());
  overlay.StopLoading();
  EXPECT_FALSE(overlay.IsActive());
}

TEST_F(NavigationTest, TheGameCanEndInTheMiddleOfALoad) {
  // Never finished: the test ends with one load held back and a letter asked for behind it. The
  // teardown after the last line is the real trial, as it must get through with both still open.
  const TaskCompletionSource<bool> work;
  Overlay().PushTaskToWaitFor(work.GetTask());
  Request("Town", ProgressAutoHide);
  Letters().Show({"Late"}, {.loadingScreenMode = OverlayAutoHide});
  driver.Run(0.2);
  EXPECT_TRUE(Overlay().IsDisplaying());
}

TEST_F(NavigationTest, AControllerLoadsOnceAndShowsEachPayload) {
  const auto town = Await(Request("Town")).Value();
  Letters().Show({"First"});
  // Asked for while the first call is still loading the scene. It waits for that same load, and
  // the first payload is the one shown.
  Await(Letters().Show({"Hasty"}));
  driver.Wait("\"First\"");
  const auto letter = Navigation().GetLoadedSceneContainer("Letter");
  // The letter's container is a child of Town's, so it can reach what its parent scene binds.
  EXPECT_EQ(letter->Parent(), town.Get());
  driver.Back();
  EXPECT_TRUE(container.Resolve<IScreensStackManager>().IsEmpty());

  Letters().Show({"Second"});
  driver.Wait("\"Second\"");
  // The letter is open already, so the new payload replaces the text in place and does not count
  // as a close.
  Letters().Show({"Third"});
  driver.Wait("\"Third\"");
  driver.Tap("closeButton");
  Letters().Dismiss();
  // One close by the back button and one by the tap; Dismiss came after the letter was closed and
  // adds nothing.
  EXPECT_EQ(Letters().closes, 2);
  // Still set, so the scene outlived both closes and the later letters were shown without a new
  // load.
  EXPECT_TRUE(letter);

  Await(Request("Town", None, LoadMode::SingleReload));
  // Loads the scene and leaves the popup closed; this payload is not shown, and the next Show
  // brings its own.
  Await(Letters().Show({"Unseen"}, {.shouldOnlyLoad = true}));
  EXPECT_FALSE(Letters().IsShowing());
  Letters().Show({"Fourth"});
  driver.Wait("\"Fourth\"");
  container.Resolve<IProjectContextSignalBus>().Fire<CloseAllAdditiveUIControllersSignal>();
  EXPECT_FALSE(Letters().IsShowing());
}

// Counts the object itself and everything below it, so one without children gives 1.
int CountObjects(const SceneObject& object) {
  int count = 1;
  for (const auto& child : object.Children()) count += CountObjects(*child);
  return count;
}

// Six letters, each in a scene of its own over the town.
class KeptLettersTest : public NavigationTest {
 protected:
  static constexpr std::array NAMES{"LetterOne", "LetterTwo", "LetterThree", "LetterFour", "LetterFive", "LetterSix"};

  KeptLettersTest() {
    for (const char* name : NAMES) {
      assets.Provide(
          "scenes/" + SnakeCase(name) + ".xml",
          R"(<Scene><Popup component="LetterPopup" onClose="Close"><Text id="body"/><Text/><Text/></Popup></Scene>)");
      // Kept in the order of NAMES, so letters[i] opens the scene NAMES[i].
      letters.push_back(std::make_unique<LetterController>());
      letters.back()->sceneName = name;
    }
    Await(Request("Town"));
  }

  // Turns a scene's name into its file's: "LetterOne" gives "letter_one". The first capital gets
  // no underscore. The casts are needed because the character functions are undefined for negative
  // values.
  static std::string SnakeCase(std::string_view name) {
    std::string snake;
    for (const char c : name) {
      if (std::isupper(static_cast<unsigned char>(c)) && !snake.empty()) snake += '_';
      snake += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return snake;
  }

  void OpenAndClose(LetterController& letter, const std::string& text) {
    Await(letter.Show({text}));
    driver.Wait("\"" + text + "\"");
    driver.Back();
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_FALSE(letter.IsShowing());
  }

  // Lists the letters in the order of NAMES, not in the order they were opened.
  std::vector<std::string> LoadedLetters() const {
    std::vector<std::string> loaded;
    for (const char* name : NAMES) {
      if (scenes.IsLoaded(name)) loaded.emplace_back(name);
    }
    return loaded;
  }

  // Counts over all loaded scenes, so objects left behind by a letter that was let go would show
  // in the total.
  int LoadedObjects() const {
    int count = 0;
    for (const auto& scene : scenes.Scenes()) count += CountObjects(scene->Root());
    return count;
  }

  std::vector<std::unique_ptr<LetterController>> letters;
};

TEST_F(KeptLettersTest, OnlyTheScreensClosedLastStayLoaded) {
  // The lists below hold for one kept screen; changing the constant stops the build here until
  // they are worked out again.
  static_assert(KeptScreens::KEPT_CLOSED == 1);
  OpenAndClose(*letters[0], "One");
  const int withOne = LoadedObjects();
  // With One the only closed screen, it stays while Two loads. Letting go happens when another
  // screen opens, not at a close, so two letters are loaded between openings.
  OpenAndClose(*letters[1], "Two");
  const int withTwo = LoadedObjects();
  EXPECT_GT(withTwo, withOne);

  // The third screen's load lets the first go; the fourth's, the second.
  OpenAndClose(*letters[2], "Three");
  EXPECT_THAT(LoadedLetters(), ElementsAre("LetterTwo", "LetterThree"));
  OpenAndClose(*letters[3], "Four");
  EXPECT_THAT(LoadedLetters(), ElementsAre("LetterThree", "LetterFour"));
  // The letters' scenes are alike in shape, so the same total means that nothing of the first two
  // was left behind.
  EXPECT_EQ(LoadedObjects(), withTwo);

  // Two screens opened in turn open again at once, each kept while the other shows.
  OpenAndClose(*letters[2], "Three again");
  OpenAndClose(*letters[3], "Four again");
  EXPECT_THAT(LoadedLetters(), ElementsAre("LetterThree", "LetterFour"));
  // Three and Four are closed and Four was closed last, so Three is the one to go.
  OpenAndClose(*letters[0], "One again");
  EXPECT_THAT(LoadedLetters(), ElementsAre("LetterOne", "LetterFour"));
  EXPECT_EQ(LoadedObjects(), withTwo);
}

TEST_F(KeptLettersTest, AScreenThatWorksWhileClosedKeepsItsScene) {
  letters[0]->keeps = true;
  for (size_t i = 0; i < NAMES.size(); ++i) OpenAndClose(*letters[i], NAMES[i]);
  // The first letter keeps its scene and does not use up the place for a closed one: Five is still
  // kept beside Six.
  EXPECT_THAT(LoadedLetters(), ElementsAre("LetterOne", "LetterFive", "LetterSix"));
}

TEST_F(KeptLettersTest, AScreenLetGoOpensAgainAsBefore) {
  OpenAndClose(*letters[0], "First");
  const auto first = Navigation().GetLoadedSceneContainer("LetterOne");
  // One is already let go when the third letter loads; the rest show that it does not come back by
  // itself.
  for (size_t i = 1; i < 5; ++i) OpenAndClose(*letters[i], NAMES[i]);
  ASSERT_FALSE(scenes.IsLoaded("LetterOne"));
  EXPECT_FALSE(first);
  // The controller outlives its scene, so asking it or dismissing it must work with nothing
  // loaded, and without counting a close.
  EXPECT_FALSE(letters[0]->IsShowing());
  letters[0]->Dismiss();

  Await(letters[0]->Show({"Second"}));
  driver.Wait("\"Second\"");
  EXPECT_TRUE(letters[0]->IsShowing());
  EXPECT_TRUE(Navigation().GetLoadedSceneContainer("LetterOne"));
  driver.Tap("closeButton");
  EXPECT_EQ(letters[0]->closes, 2);
  EXPECT_TRUE(container.Resolve<IScreensStackManager>().IsEmpty());
  // Shown again without a load, with the payload it is given.
  Await(letters[0]->Show({"Third"}));
  driver.Wait("\"Third\"");
}

TEST_F(KeptLettersTest, ScreensInTheStackStayHoweverManyOpen) {
  // None of the six is closed as the next one opens, so the limit on closed screens takes none of
  // them.
  for (size_t i = 0; i < NAMES.size(); ++i) {
    Await(letters[i]->Show({NAMES[i]}));
    driver.Wait(std::string("\"") + NAMES[i] + "\"");
  }
  EXPECT_EQ(LoadedLetters().size(), NAMES.size());
  for (size_t i = 0; i < NAMES.size(); ++i) driver.Back();
  EXPECT_TRUE(container.Resolve<IScreensStackManager>().IsEmpty());
  // Closing alone unloads nothing, even with six closed at once.
  EXPECT_EQ(LoadedLetters().size(), NAMES.size());

  // The back button closed them from Six down to One. Opening One leaves Two as the last closed of
  // the others, so Three to Six go.
  OpenAndClose(*letters[0], "One again");
  EXPECT_THAT(LoadedLetters(), ElementsAre("LetterOne", "LetterTwo"));
  // A scene replacing the town takes every screen with it.
  Await(Request("Town", None, LoadMode::SingleReload));
  EXPECT_THAT(LoadedLetters(), ElementsAre());
  // The record of kept screens must empty along with the scenes, or it would go on naming scenes
  // that are gone.
  EXPECT_TRUE(container.Resolve<KeptScreens>().Loaded().empty());
}

TEST_F(NavigationTest, AFailedScreenLoadEndsEveryCallThatWaitsForIt) {
  Await(Request("Field"));
  // Field is not an allowed parent, so the call ends without a scene and without an error.
  Await(Letters().Show({"No town"}));
  EXPECT_FALSE(scenes.IsLoaded("Letter"));
  EXPECT_EQ(TakeErrors(), "");

  Await(Request("Town"));
  Letters().sceneName = "Nowhere";
  // Not awaited, so the next call joins a load that is about to fail. The failure has to end the
  // wait of both and give input back.
  Letters().Show();
  Await(Letters().Show());
  EXPECT_THAT(TakeErrors(), HasSubstr("Nowhere"));
  EXPECT_TRUE(IsInputOn());
}

TEST_F(NavigationTest, AnUnloadWaitsForTheLoadersOwnLoad) {
  Await(Request("Town"));
  auto& loader = container.Resolve<IScreenLoader>();
  bool wasReady = false;
  loader.Load("Field", None, [&](Container&) { wasReady = true; });
  // Asked for while the load is under way. Were it not to wait, it would find nothing to unload
  // and Field would come up afterwards.
  Await(loader.Unload("Field"));
  EXPECT_TRUE(wasReady);
  EXPECT_FALSE(scenes.IsLoaded("Field"));
}

TEST_F(NavigationTest, AScreenLoaderLoadsItsSceneOnceHoweverOftenItIsAsked) {
  Await(Request("Town"));
  auto& loader = container.Resolve<IScreenLoader>();
  int ready = 0;
  const auto count = [&](Container&) { ++ready; };
  Task<> first = loader.Load("Field", None, count);
  Task<> meanwhile = loader.Load("Field", None, count);
  // The second caller is awaited first, so it must finish by itself. With the third call, made
  // once the scene stands, the callback has still run just once.
  Await(meanwhile);
  Await(first);
  Await(loader.Load("Field", None, count));
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(scenes.IsLoaded("Field"));
}

// Counts its runs, so a test can see that each start of a stage is preprocessed.
struct CountingPreprocessor : IExploreDtoPreprocessor {
  void Preprocess(const ExploreSceneInputDto&) override { ++runs; }
  int runs = 0;
};

class GameScenesTest : public NavigationTest {
 protected:
  GameScenesTest() {
    // The base constructor has started the container by now; these are bound before the first game
    // scene is loaded. The test keeps its own references to read the counts.
    container.BindInstance(session).As<ISaveGameService>();
    container.Bind<ExploreSceneMessage>();
    container.BindInstance(preprocessor).As<IExploreDtoPreprocessor>();
    assets.Provide("scenes/home/home_scene.xml", R"(<Scene>
      <Node id="map"/> <Node id="secret" active="false"/> <Popup id="news" component="ModalPopup"/>
    </Scene>)");
    // The home scene is loaded for every test of this fixture, which already accounts for one
    // hurried save.
    home = Await(Game().LoadHomeScene(HomeSceneInputDto{.episodeIdToShow = 2}, LoadingCanvasMode::ShowAndHideAuto));
  }

  IGameSceneManager& Game() { return container.Resolve<IGameSceneManager>(); }
  // Home must be loaded and hold the name, as both results are dereferenced at once.
  SceneObject& AtHome(std::string_view name) { return *scenes.Find(HOME_SCENE)->Root().Find(name); }

  Ref<FakeSession> session = MakeRef<FakeSession>();
  Ref<CountingPreprocessor> preprocessor = MakeRef<CountingPreprocessor>();
  Weak<Container> home;
};

TEST_F(GameScenesTest, ComingHomeClosesTheScreensAndSavesOnlyAfterARealLoad) {
  EXPECT_EQ(container.Resolve<HomeSceneMessage>().input->episodeIdToShow, 2);
  AtHome("news").Get<ModalPopup>()->Show();
  // Home is loaded already, so the same container comes back and no save is made, but the open
  // screen is closed all the same.
  EXPECT_EQ(Await(Game().LoadHomeScene({}, LoadingCanvasMode::ShowAndHideManually)), home);
  EXPECT_FALSE(AtHome("news").IsActive());
  EXPECT_EQ(session->hurriedSaves, 1);

  const auto output = MakeRef<ExploreSceneOutputDto>();
  // This return does load home, so the saves go from 1 to 2, and the run's output is left in the
  // message for home to read.
  Game().NavigateToSceneByEpisodeType(EpisodeType::Story, output, true);
  driver.Run(0.5);
  EXPECT_EQ(container.Resolve<ExploreSceneMessage>().output, output);
  EXPECT_EQ(session->hurriedSaves, 2);
  EXPECT_TRUE(IsInputOn());
}

TEST_F(GameScenesTest, EachRunOfAStageLoadsTheExploreSceneAfresh) {
  assets.Provide("scenes/explore/explore_scene.xml", R"(<Scene><Node id="run"/></Scene>)");
  const auto first = MakeRef<ExploreSceneInputDto>(ExploreSceneInputDto{.title = "First"});
  const Weak<Container> firstScene = Await(Game().LoadExploreScene(first));
  ASSERT_TRUE(firstScene);
  // Points into the first run's scene, so it goes empty once that scene is destroyed. The second
  // scene has the same name, so the name alone could not tell them apart.
  const Weak<SceneObject> firstRun = scenes.Find(EXPLORE_SCENE)->Root().Find("run");

  const auto second = MakeRef<ExploreSceneInputDto>(ExploreSceneInputDto{.title = "Second"});
  const Weak<Container> secondScene = Await(Game().LoadExploreScene(second));
  driver.Run(0.1);
  ASSERT_TRUE(secondScene);
  EXPECT_FALSE(firstScene);
  EXPECT_FALSE(firstRun);
  EXPECT_TRUE(scenes.Find(EXPLORE_SCENE)->Root().Find("run"));
  EXPECT_EQ(container.Resolve<ExploreSceneMessage>().input, second);
  EXPECT_EQ(preprocessor->runs, 2);
}

TEST_F(GameScenesTest, TheLastOfTwoCutscenesGivesBackOnlyWhatTheFirstHid) {
  AtHome("news").Get<ModalPopup>()->Show();
  // Hides what is active at home: the map and the open news. The secret node was off before and
  // must not be counted as hidden.
  Await(Game().LoadCutscene("Town", {}));
  Await(
      Game().LoadScene("Field", GameSceneLoadMode::AdditiveDeactivateOthersUnloadActive, LoadingCanvasMode::DontShow));
  EXPECT_FALSE(scenes.IsLoaded("Town"));
  EXPECT_FALSE(AtHome("map").IsActive());
  // The news is closed while it is hidden, so it must not come back when the last cutscene is
  // unloaded.
  container.Resolve<IScreensStackManager>().CloseAllScreens();
  Await(Game().UnloadScene("Field"));
  EXPECT_TRUE(AtHome("map").IsActive());
  EXPECT_FALSE(AtHome("secret").IsActive());
  EXPECT_FALSE(AtHome("news").IsActive());
}

// The online services' start-up check, as slow as the test makes it.
struct SlowCheck : Tracked, IFirebaseStateProvider, IAlertDialogs {
  bool IsLoggedIn() const override { return isOk; }
  bool IsDependencyCheckOk() const override { return isOk; }
  // Both flags false means that the check is still running; either one ends it.
  bool IsDependencyCheckOver() const override { return isOk || hasFailed; }
  // Keeps the text and opens no dialog, so a test can see whether the player was told something.
  Weak<IAlertDialog> LoadDefaultDialog(int32_t, const std::string& text) override {
    said += text;
    return nullptr;
  }
  Weak<IAlertDialog> LoadQuestion(int32_t, const std::string& text, const std::string&, const std::string&,
                                  std::function<void()>) override {
    said += text;
    return nullptr;
  }

  bool isOk = false;
  bool hasFailed = false;
  std::string said;
};

class GuildReturnTest : public GameScenesTest {
 protected:
  GuildReturnTest() {
    // One object stands for both services, so the test steers the check and reads the dialogs'
    // text in one place.
    container.BindInstance(check).As<IFirebaseStateProvider, IAlertDialogs>();
    assets.Provide("scenes/home/guild_scene.xml", R"(<Scene><Node id="guildMap"/></Scene>)");
    assets.Provide("scenes/explore/explore_scene.xml", R"(<Scene><Node id="stage"/></Scene>)");
    Await(Game().LoadExploreScene(MakeRef<ExploreSceneInputDto>()));
    Overlay().StopLoading();  // as the stage's scene does once it stands
  }

  // A guild's stage has ended while the check still runs.
  void EndTheGuildStage() {
    Game().NavigateToSceneByEpisodeType(EpisodeType::Guild, MakeRef<ExploreSceneOutputDto>(), false);
    // Long enough for the guild's scene to load if nothing were waiting for the check.
    driver.Run(2);
  }

  Ref<SlowCheck> check = MakeRef<SlowCheck>();
};

TEST_F(GuildReturnTest, AGuildStageThatEndsBeforeTheStartUpCheckComesBackToTheGuildOnceTheCheckIsDone) {
  EndTheGuildStage();
  EXPECT_FALSE(scenes.IsLoaded(GUILD_SCENE));
  EXPECT_TRUE(Overlay().IsDisplaying());
  EXPECT_FALSE(IsInputOn());

  // Nothing is called to announce the change; the waiting return has to notice it in the frames
  // that follow.
  check->isOk = true;
  driver.Run(1);
  EXPECT_TRUE(scenes.IsLoaded(GUILD_SCENE));
  EXPECT_FALSE(scenes.IsLoaded(EXPLORE_SCENE));
  // The wait ended well, so no dialog was asked for.
  EXPECT_EQ(check->said, "");
  EXPECT_FALSE(Overlay().IsDisplaying());
  EXPECT_TRUE(IsInputOn());
}

TEST_F(GuildReturnTest, AStartUpCheckThatFailsSendsThePlayerFromTheGuildsStageToTheStorysMap) {
  EndTheGuildStage();
  check->hasFailed = true;
  driver.Run(1);
  EXPECT_FALSE(scenes.IsLoaded(GUILD_SCENE));
  EXPECT_FALSE(scenes.IsLoaded(EXPLORE_SCENE));
  // The guild cannot be opened after a failed check, so the player goes home, and input must come
  // back there as well.
  EXPECT_TRUE(scenes.IsLoaded(HOME_SCENE));
  EXPECT_TRUE(IsInputOn());
}

TEST_F(GameScenesTest, AFailedLoadLeavesThePlayerWhereTheyWere) {
  // Finished already, with false, so the load that waits for it fails at once.
  Overlay().PushTaskToWaitFor(TaskFromResult(false));
  EXPECT_FALSE(Await(
      Game().LoadScene("Field", GameSceneLoadMode::AdditiveDeactivateOthers, LoadingCanvasMode::ShowAndHideAuto)));
  EXPECT_THAT(TakeErrors(), HasSubstr("LoadingTasksFailed"));
  // Through the game's scene manager a failed load leaves no new scene behind, and home's map is
  // active, so the player still has somewhere to be.
  EXPECT_FALSE(scenes.IsLoaded("Field"));
  EXPECT_TRUE(AtHome("map").IsActive());
}

}  // namespace
}  // namespace velmora
