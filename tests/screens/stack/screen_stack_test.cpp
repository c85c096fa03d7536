#include "engine/render/sorting.h"
#include "game/tutorials/tutorial_service.h"
#include "screens/ui/sorting/sorting_layer_updater_relay.h"
#include "screens/ui/stack/install_screen_stack.h"
#include "screens/ui/stack/prefab_factory.h"
#include "screens/ui/stack/screens_manager.h"
#include "screens/ui/stack/screens_stack_manager.h"
#include "screens/ui/stack/tabbed_modal_popup.h"
#include "support/engine_test.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/fakes/fake_session.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A screen that writes down its lifecycle calls in the order they come, so that a test can compare
// the whole sequence as one string. Its page is the state that the stack saves and gives back.
struct Card : ModalPopup {
  std::string AnalyticsName() const override { return "Card"; }
  bool IsSingleInstance() const override { return true; }
  // Back is refused while allowDismiss is false; a direct Close does not ask here.
  bool OnBackCloseAttempt() override { return allowDismiss; }
  ScreenState SaveState() override { return page; }
  // The state must hold an int, as SaveState gives and as the tests pass to PresentScreen;
  // std::any_cast throws on another type.
  void LoadState(const ScreenState& state) override { page = std::any_cast<int>(state); }
  void OnScreenStart() override { log += "start "; }
  void OnScreenStop() override { log += "stop "; }
  void OnGainedFocus() override { log += "gain "; }
  void OnLostFocus() override { log += "lose "; }
  void OnScreenClosing() override { log += "closing "; }
  void ReloadScreenData() override { log += "reload "; }

  int page = 0;
  std::string log;
};

// Lists only the camp, so the prize has to be registered by hand before it is shown through here.
struct Registry : ScreensManager {
  std::vector<Weak<SceneObject>> ListPopups() override { return {Object().Find("camp")}; }
};

// One object plays the alert, the service that loads alerts and the quitter. The text in said is
// that of the alert now open, and empty text means that none is.
struct Shell : Tracked, IAlertDialog, IAlertDialogs, IGameQuitter {
  bool IsBlockingPanelInteractable() const override { return true; }
  void BackgroundTapped() override { Dismiss(false); }
  void Dismiss(bool) override {
    // Cleared before the listeners are told, so that they already find the alert gone.
    said.clear();
    onDismissed();
  }
  Weak<IAlertDialog> LoadDefaultDialog(int32_t, const std::string& text) override {
    said = text;
    return this;
  }
  Weak<IAlertDialog> LoadQuestion(int32_t speakerId, const std::string& text, const std::string&, const std::string&,
                                  std::function<void()> onAccept) override {
    // Kept for the test to call, as if the player had agreed. The two strings between the text and
    // the callback are dropped.
    accept = std::move(onAccept);
    return LoadDefaultDialog(speakerId, text);
  }
  void GameQuit(std::source_location caller) override {
    hasQuit = true;
    quitFrom = caller.function_name();
  }

  std::string said;
  std::function<void()> accept;
  bool hasQuit = false;
  std::string quitFrom;
};

class ScreenStackTest : public EngineTest {
 protected:
  // The fields below are initialised before this body runs, so the fakes exist when they are
  // bound. The component's name is registered ahead of the template that uses it, and the scene is
  // loaded last, once the bindings are in place.
  ScreenStackTest() {
    InstallScreenStack(container);
    container.BindInstance(shell).As<IAlertDialogs, IGameQuitter>();
    container.BindInstance(lessons).As<ITutorialService>();
    container.BindInstance(analytics).As<IAnalyticsManager>();
    container.BindInstance(session).As<ISaveGameService>();
    engine.Components().Add<Card>("Card");
    assets.Provide("templates/card.xml", R"(<Popup component="Card"/>)");
    scenes.Load("PopupGallery");
  }

  ScreensStackManager& Stack() { return container.Resolve<ScreensStackManager>(); }
  ModalPopup& Popup(std::string_view name) { return Named<ModalPopup>(name); }
  int OrderOf(std::string_view name) { return Named<Canvas>(name).SortingOrder(); }
  Card& MakeCard() { return *container.Resolve<PrefabFactory>().Create<Card>(container, assets.LoadTemplate("card")); }
  // A point near the screen's corner, clear of the popup's window, so that the tap lands on the
  // shade.
  void TapShade() { driver.TapAt({20, 20}); }

  Container& container = driver.GetContainer();
  Ref<Shell> shell = MakeRef<Shell>();
  Ref<TutorialService> lessons = MakeRef<TutorialService>();
  Ref<FakeAnalyticsManager> analytics = MakeRef<FakeAnalyticsManager>();
  Ref<FakeSession> session = MakeRef<FakeSession>();
};

TEST_F(ScreenStackTest, PopupsStackSortAndCloseByTapAndByBack) {
  EXPECT_FALSE(driver.Sees("\"Camp\""));
  driver.Tap("\"Open the camp\"");
  driver.Wait("\"Everybody is asleep.\"");
  driver.Tap("\"Stores\"");
  driver.Gone("\"Everybody is asleep.\"");
  driver.Tap("\"Look closer\"");
  EXPECT_THAT(Stack().ScreenNames(), ElementsAre("camp", "prize"));
  // The camp is the first screen at 500, its open tab comes next at 550 and the prize at 600. The
  // caption keeps 5 above its prize, hence 605.
  EXPECT_EQ(OrderOf("camp"), 500);
  EXPECT_EQ(OrderOf("stores"), 550);
  EXPECT_EQ(OrderOf("prize"), 600);
  EXPECT_EQ(OrderOf("caption"), 605);
  EXPECT_FALSE(Popup("stores").IsFocused());

  driver.Tap("\"Collect\"");
  EXPECT_TRUE(Popup("stores").IsFocused());
  driver.Tap("\"Look closer\"");
  driver.Back();
  EXPECT_THAT(Stack().ScreenNames(), ElementsAre("camp"));
  driver.Tap("camp/closeButton");
  EXPECT_FALSE(Popup("stores").IsDisplayedInStack());

  driver.Tap("\"Open the prize\"");
  // With the camp closed the count starts over: the prize takes 500 and its caption 505.
  EXPECT_EQ(OrderOf("caption"), 505);
}

// A tab switched on a popup that another covers stays beneath that other.
TEST_F(ScreenStackTest, ATabSwitchedUnderAnotherPopupStaysBeneathIt) {
  driver.Tap("\"Open the camp\"");
  driver.Wait("\"Everybody is asleep.\"");
  Popup("prize").Show();
  driver.Wait("\"Well earned!\"");
  EXPECT_EQ(OrderOf("prize"), 600);
  Named<TabbedModalPopup>("camp").SelectTabIndex(1);
  driver.Run(0.5);
  EXPECT_THAT(Stack().ScreenNames(), ElementsAre("camp", "prize"));
  // The new tab takes the next order after the prize's 600, which would put it on top, so the
  // prize and its caption have to be raised past 650 in turn.
  EXPECT_EQ(OrderOf("stores"), 650);
  EXPECT_GT(OrderOf("prize"), OrderOf("stores"));
  EXPECT_GT(OrderOf("caption"), OrderOf("prize"));
  // The prize's button is still the one that a tap finds, and the next popup goes above it.
  driver.Tap("\"Collect\"");
  driver.Gone("\"Well earned!\"");
  driver.Tap("\"Look closer\"");
  EXPECT_GT(OrderOf("prize"), OrderOf("stores"));
}

TEST_F(ScreenStackTest, OnlyTheShadeDismisses) {
  std::string events;
  ModalPopup& prize = Popup("prize");
  prize.onClosed.Add([&] { events += "closed "; });
  prize.onDismiss.Add([&] { events += "dismissed "; });
  prize.Show();
  driver.Back();
  // Reads the events and empties them in one step, so that the second half starts from nothing.
  // Back closes the popup without counting as a dismissal.
  EXPECT_EQ(std::exchange(events, ""), "closed ");

  prize.Show();
  driver.Run(0.5);
  // Neither this tap, made while dismissing is still allowed, nor the shade's once it is not, may
  // raise an event.
  driver.TapAt({375, 620});
  prize.allowDismiss = false;
  TapShade();
  EXPECT_EQ(events, "");
  prize.allowDismiss = true;
  TapShade();
  EXPECT_EQ(events, "closed dismissed ");
}

TEST_F(ScreenStackTest, APopupScalesInEachTimeItIsShown) {
  for (int time = 0; time < 2; ++time) {
    Popup("prize").Show();
    // Read before a frame has run, so Show itself must set the small scale. The second round shows
    // that it is set again after the first has ended at 1.
    EXPECT_LT(Named("prize/window").pose.scale.x, 0.9f);
    driver.Run(0.5);
    EXPECT_FLOAT_EQ(Named("prize/window").pose.scale.x, 1);
    driver.Back();
  }
}

TEST_F(ScreenStackTest, ShowingTwiceLeavesNoDeadEntry) {
  Popup("prize").Show();
  Popup("prize").Show();
  // One Back must be enough: a second entry for the same popup would leave the stack occupied.
  driver.Back();
  EXPECT_TRUE(Stack().IsEmpty());
}

TEST_F(ScreenStackTest, ASingleInstanceScreenComesBackToItsPlaceAndState) {
  Card& card = MakeCard();
  Stack().PresentScreen(card, 1);
  Popup("prize").Show();
  Stack().PresentScreen(card, 2);
  // The card is a single object with two entries, at 500 and, above the prize's 550, at 600.
  EXPECT_EQ(card.GetCanvasesArgs()->baseSortingIndex, 600);
  driver.Back();
  EXPECT_EQ(card.GetCanvasesArgs()->baseSortingIndex, 500);
  // The card has gone back to its lower place, but the prize still covers it; its page returns to
  // 1 only when the next Back uncovers it.
  EXPECT_EQ(card.page, 2);
  driver.Back();
  EXPECT_EQ(card.page, 1);
  card.allowDismiss = false;
  driver.Back();
  EXPECT_TRUE(card.IsActive());
  card.Close();
  // Start and stop come once each, though the card was presented twice. Closing comes twice, once
  // for each entry, and the refused Back leaves no trace.
  EXPECT_EQ(card.log, "start reload gain lose gain lose closing gain lose closing stop ");
  // The card's opening is reported under its own name; the plain popup shown over it reports nothing.
  EXPECT_THAT(analytics->CallsOf("ReportScreenOpen"), ElementsAre(HasSubstr("(Card")));
}

TEST_F(ScreenStackTest, DestroyedScreensLeaveTheStack) {
  Card& card = MakeCard();
  card.Show();
  Popup("camp").Show();
  card.Show();
  // The card stands both below and above the camp, and both entries must go with it.
  card.Object().Destroy();
  EXPECT_THAT(Stack().ScreenNames(), ElementsAre("camp"));
  // The tents are the camp's open tab, and the camp's entry does not outlive it.
  Named("tents").Destroy();
  EXPECT_TRUE(Stack().IsEmpty());
}

// The game quits to a scene of its own with popups still open: each screen of the scene that goes leaves the stack as
// its objects are torn down, and none is taken for one hidden behind the stack's back. A screen of another scene that
// they covered is on top again.
TEST_F(ScreenStackTest, AScenePutAwayWithItsPopupsOpenTakesThemOutOfTheStack) {
  const LogCapture log;
  Card& card = MakeCard();
  driver.Tap("\"Open the camp\"");
  driver.Wait("\"Everybody is asleep.\"");
  card.Show();
  Popup("prize").Show();
  driver.Run(0.5);
  // Emptied so that the log holds only what the change of scene causes.
  card.log.clear();
  LoadScene("<Canvas/>");
  driver.Run(0.5);
  EXPECT_THAT(Stack().ScreenNames(), ElementsAre(card.Name()));
  EXPECT_EQ(card.log, "gain ");
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(ScreenStackTest, MisuseIsLoggedAndChangesNothing) {
  Stack().PresentSubScreen(Popup("camp"), Popup("prize"));
  EXPECT_THAT(TakeErrors(), HasSubstr("Trying to present sub-screen prize on a parent that is not in the stack camp"));
  Popup("camp").Show();
  Stack().CloseScreen(Popup("tents"));
  EXPECT_THAT(TakeErrors(), HasSubstr("Trying to close screen tents that is not in stack"));
  // The refused call leaves the tab open. Closed through its own Close, the same tab takes the
  // camp off the stack as well.
  EXPECT_TRUE(Popup("tents").IsActive());
  Popup("tents").Close();
  EXPECT_TRUE(Stack().IsEmpty());
}

TEST_F(ScreenStackTest, BackOnAnEmptyStackSavesAndAsksToQuitExceptInATutorial) {
  lessons->SetIsWaitingForNextTutorial(true);
  driver.Back();
  EXPECT_EQ(shell->said, "");
  lessons->SetIsWaitingForNextTutorial(false);
  driver.Back();
  EXPECT_EQ(session->saveRequests, 1);
  // An assertion, not an expectation: accept is set along with the question, and calling an empty
  // std::function would throw.
  ASSERT_EQ(shell->said, "Are you sure you want to exit\nVelmora?");
  EXPECT_FALSE(shell->hasQuit);
  shell->accept();
  EXPECT_TRUE(shell->hasQuit);
  EXPECT_THAT(shell->quitFrom, HasSubstr("ScreensStackManager::HandleBackPressedEmptyStack()"));
  // A source location taken inside a lambda names the lambda, so the caller must be taken in the
  // member function itself.
  EXPECT_THAT(shell->quitFrom, testing::Not(HasSubstr("lambda")));
  EXPECT_THAT(analytics->calls, ElementsAre(HasSubstr("QuitGameRequested")));
}

TEST_F(ScreenStackTest, AListenerThatPresentsAScreenEndsTheNotification) {
  struct Listener : Tracked, IEmptyScreenStackListener {
    void OnNoScreensDisplayed() override {
      // Presents a screen on the first call only; otherwise each emptying of the stack would fill
      // it again.
      if (++calls == 1 && next) next->Show();
    }
    Weak<ModalPopup> next;
    int calls = 0;
  } first, second;
  first.next = &Popup("prize");
  Stack().RegisterForEmptyStack(first);
  Stack().RegisterForEmptyStack(second);
  Popup("camp").Show();
  Stack().CloseAllScreens();
  // The camp's closing calls the first listener, which shows the prize, so the second is passed
  // over. The prize is then closed too, and this time both are called: two calls against one.
  EXPECT_EQ(first.calls, 2);
  EXPECT_EQ(second.calls, 1);
}

TEST_F(ScreenStackTest, AnAttachedAlertTakesTheFirstTapAndClosesWithItsPopup) {
  const auto registry = scenes.ActiveScene()->Root().Add<Registry>();
  registry->RegisterPopup(Named("prize"));
  registry->ShowPopup(Named("camp"), false);
  Popup("camp").DefaultCharacterAlertDialog("Hush");
  TapShade();
  // The tap is spent on the alert, and the camp beneath it stays open.
  EXPECT_EQ(shell->said, "");
  EXPECT_EQ(registry->GetShowedPopup(), &Named("camp"));

  Popup("camp").DefaultCharacterAlertDialog("Hush");
  // Showing the prize with true closes the camp, whose alert goes with it.
  registry->ShowPopup(Named("prize"), true);
  EXPECT_THAT(Stack().ScreenNames(), ElementsAre("prize"));

  Popup("prize").DefaultCharacterAlertDialog("Mine");
  Popup("prize").Close();
  EXPECT_EQ(shell->said, "");
  EXPECT_FALSE(registry->IsAPopupShowing());
}

TEST_F(ScreenStackTest, ARelayCanBeRetargetedAndTooGreatAnOffsetIsReported) {
  // The state given to a tabbed popup is the index of its tab, so the camp opens on its stores.
  Stack().PresentScreen(Popup("camp"), 1);
  EXPECT_TRUE(Popup("stores").IsActive());
  Popup("prize").Show();
  auto& relay = Named<SortingLayerUpdaterRelay>("stage");
  relay.SetValues(&Popup("camp"), 46);
  // The camp is at 500 and the caption ends 3 above the relay's offset: 500 + 46 + 3 = 549, the
  // last order below the next screen's 550. An offset of 47 reaches 550, which is reported but
  // still applied.
  EXPECT_EQ(OrderOf("caption"), 549);
  EXPECT_EQ(TakeErrors(), "");
  relay.SetValues(&Popup("camp"), 47);
  EXPECT_EQ(OrderOf("caption"), 550);
  EXPECT_THAT(TakeErrors(), HasSubstr("Sorting index offset is too high"));
}

TEST_F(ScreenStackTest, TheFactoryLoadsByAddressIntoTheContainersScene) {
  const auto made = container.Resolve<PrefabFactory>().CreateAsync(&scenes.ActiveScene()->GetContainer(), "card");
  // The container handed over decides the scene that the card is made in. The run that follows
  // gives the load time to end before its result is read.
  driver.Run(0.2);
  EXPECT_EQ(made.Get()->GetScene().Name(), "PopupGallery");
}

}  // namespace
}  // namespace velmora
