/*
 * Plays the alert dialogs, the rating prompt, the currency bar, the story dialog and the loading
 * overlay in a running scene, with taps, the back key and simulated time. Watch ties a dialog to
 * the events string, where an outcome adds its word and a space, so a comparison checks both which
 * callbacks ran and their order. Open() gives the names on the screen stack from the bottom up,
 * and TakeErrors() collects the errors that a test provokes on purpose. Balances and heroes live
 * in the player, so tests read a starting value first and compare against it.
 */
#include "core/time/manual_clock.h"
#include "dialog_fixture.h"
#include "game/tutorials/tutorial_service.h"
#include "platform/preferences.h"
#include "screens/ui/dialogs/rate_dialog_helper.h"
#include "support/pictures.h"

namespace velmora {
namespace {

using Usage = CharacterAlertDialog::CurrencyUsage;

// A lesson that starts by itself once it is unlocked, and plays until the test ends it.
struct Lesson : ITutorialScenario, Tracked {
  TutorialType GetTutorialType() const override { return TutorialType::Summon; }
  bool ActivateOnLoad() const override { return true; }
  bool UnlockConditionFulfilled() override { return isUnlocked; }
  void AddSteps(Steps, bool, int32_t) override {}
  // Suspends on the completion source, so the lesson counts as playing from TryPlayTutorial until
  // the test calls end.SetResult().
  Task<> PlayScenario() override { co_await end.GetTask(); }
  void AbortScenario() override {}
  bool TryPutBack() override { return false; }
  void UndoSettings() override {}

  TaskCompletionSource<void> end;
  // Read afresh by each UnlockConditionFulfilled() call, so flipping it makes the lesson pending
  // or not without subscribing again.
  bool isUnlocked = false;
};

TEST_F(AlertDialogTest, TheAdvisorSpeaksAndTheDialogGoesByItsButtonItsShadeOrTheBackKey) {
  const auto dialog = CharacterAlertDialog::LoadDefaultDialog("Welcome, my lord.");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->PresentedCharID(), CharacterAlertDialog::SERGEANT_ID);
  driver.Run(1);
  TakePicture(driver, "alert_dialog");
  driver.Wait("\"Welcome, my lord.\"");
  // Has to come before the tap, or the accept and dismiss of this dialog would go unrecorded.
  Watch(dialog);
  driver.Tap("\"Ok\"");
  EXPECT_EQ(events, "accept dismiss ");
  driver.Gone("\"Welcome, my lord.\"");
  // The handle does not keep the dialog alive: it turns false once the object is destroyed. The
  // extra tenth of a second leaves time for that after the text has gone.
  driver.Run(0.1);
  EXPECT_FALSE(dialog) << "a dialog destroys itself when it leaves the stack";

  // Its only button is "Ok", so the shade accepts too; with a reject button the back key rejects.
  const auto second = CharacterAlertDialog::LoadDialog(
      {.characterID = 1001, .dialogText = "Go?", .okStringLeft = "Yes", .cancelStringLeft = "No"});
  Watch(second);
  // Without this the string would still begin with the first dialog's "accept dismiss " and the
  // comparison below would fail.
  events.clear();
  driver.Back();
  EXPECT_EQ(events, "reject dismiss ");
  EXPECT_TRUE(Open().empty());
}

TEST_F(AlertDialogTest, NoDialogComesBeforeTheirMakerIsUpAndTheFailureIsReported) {
  // The factory is held by the class and not by one dialog, so it is kept here and put back below.
  // Left empty, it would also make the last load of this test fail.
  const auto factory = CharacterAlertDialog::AlertFactory();
  CharacterAlertDialog::SetAlertFactory({});
  EXPECT_FALSE(CharacterAlertDialog::LoadDefaultDialog("Welcome, my lord."));
  CharacterAlertDialog::SetAlertFactory(factory);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Cannot instantiate - Prefab store is null"));
  // ElementsAre with one entry also proves that a failed load is reported once and not repeated.
  EXPECT_THAT(container.Resolve<FakeAnalyticsManager>().CallsOf("ReportGenericEvent"),
              testing::ElementsAre("ReportGenericEvent(InitSceneError, [reason=null prefab])"));
  // The same call works again as soon as the factory is back, so a failed load leaves nothing
  // behind that blocks later ones.
  EXPECT_TRUE(CharacterAlertDialog::LoadDefaultDialog("Welcome, my lord."));
}

TEST_F(AlertDialogTest, ABlockingDialogRunsItsCallbacksAndStaysAlsoOnTheBackKey) {
  const auto dialog = CharacterAlertDialog::LoadDialog(
      {.characterID = 1001, .dialogText = "The realm is closed.", .okStringLeft = "Retry"});
  // With this flag the callbacks still run but no dismissal follows. The back key and the shade
  // each give a reject, although the dialog has no reject button, then Retry gives the accept; the
  // word dismiss never appears and the alert keeps its place on the stack.
  dialog->cannotBeDismissed = true;
  Watch(dialog);
  driver.Back();
  TapShade();
  driver.Tap("\"Retry\"");
  EXPECT_EQ(events, "reject reject accept ");
  EXPECT_THAT(Open(), testing::ElementsAre("alert"));
  EXPECT_TRUE(driver.Sees("\"The realm is closed.\""));
}

TEST_F(AlertDialogTest, ACancelHandlerTakesTheShadeAndTheBackKey) {
  const auto dialog = CharacterAlertDialog::LoadDialog(
      {.characterID = 1001, .dialogText = "Stay?", .okStringLeft = "Ok", .cancelStringLeft = "Leave"});
  int cancels = 0;
  // A handler in onCancel takes the place of the reject callback: the back key raises cancels to
  // 1, and events holds "dismiss " with no "reject " before it.
  dialog->onCancel.Add([&] { ++cancels; });
  Watch(dialog);
  driver.Back();
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(events, "dismiss ");
  EXPECT_TRUE(Open().empty());
}

// The prompt's positive answer is the accept button, its neutral one the reject button, and a tap outside or the back
// key its negative one; each answer runs the prompt's own handler and is counted.
TEST_F(AlertDialogTest, TheRatePromptIsTheSergeantsQuestionAndEachAnswerIsCounted) {
  auto& prompt = container.Resolve<IRatePrompt>();
  auto& helper = container.Resolve<RateDialogHelper>();
  int dismissed = 0;
  helper.SetOnDismiss([&] { ++dismissed; });
  // Reads the stored answer, where 1 is the positive, 0 the neutral and -1 the negative one. The
  // fallback 99 is none of these, so a prompt that stored nothing cannot pass for an answered one.
  const auto answered = [] { return PlayerPrefsHelper::GetLong(LocalRatePrompt::ANSWER_KEY, 99); };

  // With true the question is put at once. Show() without an argument, as the next test uses it,
  // only marks one good moment.
  prompt.Show(true);
  driver.Wait("\"My lord, are you enjoying Velmora? Would you rate it in the store?\"");
  ASSERT_TRUE(helper.Dialog());
  EXPECT_EQ(helper.Dialog()->PresentedCharID(), CharacterAlertDialog::SERGEANT_ID);
  driver.Run(1);
  TakePicture(driver, "rate_prompt");
  driver.Tap("\"Rate\"");
  driver.Gone("\"Later\"");
  EXPECT_EQ(answered(), 1);

  prompt.Show(true);
  driver.Tap("\"Later\"");
  driver.Gone("\"Later\"");
  EXPECT_EQ(answered(), 0);

  prompt.Show(true);
  // The prompt has to be up before the back key is pressed, or the key would go to whatever lies
  // beneath it.
  driver.Wait("\"Later\"");
  driver.Back();
  driver.Gone("\"Later\"");
  EXPECT_EQ(answered(), -1);

  prompt.Show(true);
  // Taken down by code and not by the player. The prompt counts as asked, which makes four, but it
  // adds no fourth answer to the three in the analytics, and the dismiss handler stays at three as
  // well.
  helper.Dismiss();
  driver.Gone("\"Later\"");
  EXPECT_TRUE(Open().empty());
  EXPECT_EQ(dismissed, 3);
  const auto& analytics = container.Resolve<FakeAnalyticsManager>();
  EXPECT_EQ(analytics.Count("ReportAskForRating"), 4);
  EXPECT_THAT(analytics.CallsOf("ReportRatingResult"),
              testing::ElementsAre("ReportRatingResult(1)", "ReportRatingResult(0)", "ReportRatingResult(-1)"));
}

// The question waits through the good moments at which a lesson is unlocked and waiting to show, or playing, or another
// dialog stands on top, and is put at the first one after them.
TEST_F(AlertDialogTest, TheRatePromptWaitsWhileALessonIsPendingAndAsksAfterIt) {
  ManualClock clock(DateTime::Now().AddDays(1));
  auto& prompt = container.Resolve<IRatePrompt>();
  auto& lessons = container.Resolve<TutorialService>();
  const auto lesson = MakeRef<Lesson>();
  lessons.SubscribeScenario(TutorialType::Summon, *lesson);
  // Marks the given number of good moments one after the other, then tells whether the question is
  // on screen, recognised by its "Later" button.
  const auto offer = [&](int moments) {
    for (int moment = 0; moment < moments; ++moment) prompt.Show();
    return driver.Sees("\"Later\"");
  };

  // Stops one moment short of the count. With N for MOMENT_TO_ASK, these are moments 1 to N - 1,
  // and the three offers that follow are N, N + 1 and N + 2, so from then on the lesson alone can
  // be what holds the question back.
  EXPECT_FALSE(offer(LocalRatePrompt::MOMENT_TO_ASK - 1));
  lesson->isUnlocked = true;
  EXPECT_FALSE(offer(3));
  auto played = lessons.TryPlayTutorial(TutorialType::Summon);
  // Cleared only once the lesson has been started. It is then no longer pending but playing, so
  // the next three offers test that case by itself.
  lesson->isUnlocked = false;
  EXPECT_FALSE(offer(3));
  // Lets PlayScenario return; the second of running time gives the service room to finish, which
  // the assertion on the task confirms before the test goes on.
  lesson->end.SetResult();
  driver.Run(1);
  ASSERT_TRUE(played.IsDone());

  // The lesson is over, so this plain dialog on top of the stack is now the only hindrance.
  CharacterAlertDialog::LoadDefaultDialog("Welcome, my lord.");
  EXPECT_FALSE(offer(1));
  driver.Tap("\"Ok\"");
  driver.Gone("\"Ok\"");
  // One moment is enough here: the count reached earlier is kept while the question waits and does
  // not start again from zero.
  EXPECT_TRUE(offer(1));
  driver.Tap("\"Later\"");
  driver.Gone("\"Later\"");
  // After an answer, even a full round of moments does not bring the question back.
  EXPECT_FALSE(offer(LocalRatePrompt::MOMENT_TO_ASK));
  // Ends the subscription while the lesson still exists, since the service was handed a reference
  // to it.
  lessons.UnSubscribeScenario(TutorialType::Summon);
}

TEST_F(AlertDialogTest, ATitleMakesTheFrameTallerByItsLine) {
  const auto plain = CharacterAlertDialog::LoadDefaultDialog("Plain.");
  const auto titled = CharacterAlertDialog::LoadDialog(
      {.characterID = 1001, .dialogText = "Titled.", .dialogTitle = "News", .okStringLeft = "Ok"});
  // Gives the layout time to settle, as the heights read below depend on the texts having been
  // laid out.
  driver.Run(0.5);
  const float plainHeight = plain->Object().Find("DialogTransform")->Size().y;
  const float titledHeight = titled->Object().Find("DialogTransform")->Size().y;
  EXPECT_GT(titledHeight, plainHeight);
  EXPECT_TRUE(driver.Sees("\"News\""));
}

TEST_F(AlertDialogTest, GoldIsSpentOnlyWhenThePlayerHasItAndTheShopOpensOtherwise) {
  player->AddGold(500, "test");
  // Read after the gift and not assumed to be 500, because the player may own gold already. The
  // gift makes sure that the 200 can be paid.
  const int64_t gold = player->Gold();
  // CreateNewAlert gives an alert that is not yet on screen: InitCurrencyNeeded fills it, and
  // Show() puts it up. The Load functions used elsewhere do all of this in one call.
  const auto dialog = CharacterAlertDialog::CreateNewAlert();
  dialog->InitCurrencyNeeded({.usageDescription = "testSpend",
                              .currencyType = PurchaseCurrency::Gold,
                              .currencyNeeded = 200,
                              .currencyUsage = Usage::Spend,
                              .characterId = 1002,
                              .dialogText = "Pay 200?"});
  dialog->Show();
  Watch(dialog);
  // The pay button bears the bare price as its label, so the number finds it; a million is written
  // without separators too.
  driver.Tap("\"200\"");
  EXPECT_EQ(player->Gold(), gold - 200);
  EXPECT_EQ(events, "accept dismiss ");

  events.clear();
  // The price must lie above the balance for this half to mean anything, so the test counts on the
  // player holding less than a million gold after the first payment.
  const auto dear = CharacterAlertDialog::CreateNewAlert();
  dear->InitCurrencyNeeded({.usageDescription = "testSpend",
                            .currencyType = PurchaseCurrency::Gold,
                            .currencyNeeded = 1'000'000,
                            .currencyUsage = Usage::Spend,
                            .characterId = 1002,
                            .dialogText = "Pay a fortune?"});
  dear->Show();
  Watch(dear);
  driver.Tap("\"1000000\"");
  EXPECT_EQ(player->Gold(), gold - 200);
  EXPECT_EQ(events, "reject dismiss shop ") << "the shade's choice runs before the shop opens";
  EXPECT_TRUE(ShopShows());
}

TEST_F(AlertDialogTest, AnUnsupportedCurrencyChargesNothingAndAcceptsNothing) {
  // Ten diamonds cover the price of five, so the refusal below cannot come from a lack of them.
  player->AddDiamonds(10, "test");
  const int64_t diamonds = player->Diamonds();
  const auto dialog = CharacterAlertDialog::CreateNewAlert();
  dialog->InitCurrencyNeeded({.usageDescription = "testSpend",
                              .currencyType = PurchaseCurrency::Diamonds,
                              .currencyNeeded = 5,
                              .currencyUsage = Usage::Spend,
                              .characterId = 1002,
                              .dialogText = "Pay?"});
  dialog->Show();
  Watch(dialog);
  // Called directly, not through a button. The alert is set up to be paid in diamonds, which this
  // path does not charge: it reports an error, runs the reject callback in place of the accept
  // one, and leaves the balance as it was.
  dialog->GoldAccepted();
  EXPECT_EQ(events, "reject dismiss ");
  EXPECT_EQ(player->Diamonds(), diamonds);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Diamonds currency - not currently supported"));
}

TEST_F(AlertDialogTest, DiamondsPayOrSendThePlayerToTheShop) {
  player->AddDiamonds(30, "test");
  const int64_t diamonds = player->Diamonds();
  // Both are true of a spend in diamonds: the ordinary accept button stays hidden, and payment
  // goes through the button that shows the price.
  const auto spend = CharacterAlertDialog::LoadStageQuickCompletionsPurchaseDialog(10);
  EXPECT_FALSE(spend->Object().Find("AcceptButton")->IsActiveSelf());
  driver.Tap("\"10\"");
  EXPECT_EQ(player->Diamonds(), diamonds - 10);

  // Buying always goes to the shop, and a spend above the balance does too.
  const std::vector<std::function<Weak<CharacterAlertDialog>()>> openers{
      [] { return CharacterAlertDialog::LoadDiamondsNeededDialog("test", 5); },
      [] { return CharacterAlertDialog::LoadStageQuickCompletionsPurchaseDialog(10'000); }};
  // After the payment above at least 20 diamonds are left. The first opener asks for only 5, which
  // the balance would cover, and still leads to the shop; the second asks for 10,000, which it
  // does not cover. Neither changes the balance.
  for (const auto& open : openers) {
    const auto dialog = open();
    events.clear();
    Watch(dialog);
    dialog->DiamondsAccepted();
    EXPECT_EQ(events, "reject dismiss shop ");
    EXPECT_EQ(player->Diamonds(), diamonds - 10);
    // HidePopups leaves the shop open, so CloseAllScreens has to follow, or the shop would still
    // be there in the next round.
    MapScreensManager::NullableInstance()->HidePopups();
    Stack().CloseAllScreens();
  }
}

TEST_F(AlertDialogTest, APriceWithAnAdvertShowsOnlyThePriceButton) {
  const auto dialog = CharacterAlertDialog::LoadDiamondsSpendDialog(5, 1002, "Watch or pay?", "test", "rewardedSkip");
  // The streamed name tells which button failed, as the expectation is the same for all three.
  for (const char* hidden : {"AcceptButton", "RejectButton", "GoldButton"})
    EXPECT_FALSE(dialog->Object().Find(hidden)->IsActiveSelf()) << hidden;
  EXPECT_TRUE(dialog->Object().Find("DiamondsButton")->IsActiveSelf());
  // The bar shows what the price is paid in, until the dialog goes.
  const auto bar = MapScreensManager::NullableInstance()->TopBar();
  EXPECT_THAT(bar->CurrentState().rtlPanel, testing::ElementsAre(TopPanelCurrency::Diamond));
  EXPECT_THAT(bar->CurrentState().ltrPanel, testing::IsEmpty());
  dialog->DiamondsAccepted();
  // The dialog pushed one state of its own onto the bar, and its end takes that state off again,
  // which leaves the count at zero.
  EXPECT_EQ(bar->StateCount(), 0u);
}

TEST_F(AlertDialogTest, GoldNeededTellsWhatThePlayerCanAfford) {
  player->AddDiamonds(100, "test");
  // One more than the player owns makes the gap a single gold, which 100 diamonds can fill, so the
  // text offers to buy it. The two billion below leaves a gap too wide for them, and the text
  // turns to the missing diamonds. Two billion still fits into int32_t, which ends at
  // 2,147,483,647.
  const auto affordable = CharacterAlertDialog::LoadGoldNeededDialog("test", static_cast<int32_t>(player->Gold()) + 1);
  EXPECT_EQ(affordable->DialogText()->GetText(), "My lord, buy missing gold?");
  EXPECT_EQ(affordable->Usage(), Usage::Convert);
  EXPECT_EQ(affordable->PresentedCharID(), CharacterAlertDialog::MERCHANT_ID);
  const auto dear = CharacterAlertDialog::LoadGoldNeededDialog("test", 2'000'000'000);
  EXPECT_EQ(dear->DialogText()->GetText(), "My lord, you can buy missing diamonds.");
}

TEST_F(AlertDialogTest, AutoAssignPutsAtMostFiveReservesIntoTheParty) {
  // Walks a copy of the list, so that taking heroes from the player cannot upset the loop.
  for (const auto& hero : std::vector(player->AllCharacters())) player->RemoveCharacterFromPlayer(hero, true);
  int added = 0;
  for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
    if (added == 8) break;
    // Only a hero whom the player accepted is counted, so refused ones are passed over until eight
    // have joined.
    if (player->AddCharacterToPlayer(Character::CreateWithBaseInitials(data->id), -1, true, true)) ++added;
  }
  // Eight are more than the limit of five. With five or fewer in reserve, the test could not tell
  // the limit from running out of heroes.
  ASSERT_EQ(player->GetCharactersByStatus(CharacterWorldStatus::Reserves).size(), 8u);
  const auto party = player->GetCharactersByStatus(CharacterWorldStatus::Party).size();
  const auto dialog = CharacterAlertDialog::LoadEmptyPartyDialog(container.Resolve<FakeSession>().LocalPlayer());
  driver.Tap("\"Auto Assign\"");
  // Five of the eight move over and three stay in reserve; the party is compared with its earlier
  // size, not with a fixed number.
  EXPECT_EQ(player->GetCharactersByStatus(CharacterWorldStatus::Party).size(), party + 5);
}

TEST_F(AlertDialogTest, AnEmptyPartyAlertWithoutCandidatesOffersNoAutoAssign) {
  for (const auto& hero : std::vector(player->AllCharacters())) player->RemoveCharacterFromPlayer(hero, true);
  const auto dialog = CharacterAlertDialog::LoadEmptyPartyDialog(container.Resolve<FakeSession>().LocalPlayer());
  EXPECT_FALSE(driver.Sees("\"Auto Assign\""));
  Watch(dialog);
  TapShade();
  // Closing by the shade gives neither accept nor reject here, only the dismissal.
  EXPECT_EQ(events, "dismiss ");
}

// A door to a screen that the scene lacks is a fault of the scene's content, which the driver fails on; nothing opens.
TEST_F(AlertDialogTest, AScreenThatTheSceneLacksIsReportedAsAnErrorAndNothingOpens) {
  auto& screens = *MapScreensManager::NullableInstance();
  screens.ShowGuildGuardPopup();
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("a screen that this scene does not have"));
  // Leaves time for a screen that would open late, so that the empty stack below means more than
  // nothing having opened yet.
  driver.Run(0.5);
  EXPECT_THAT(Open(), testing::IsEmpty());
}

TEST_F(AlertDialogTest, HidingOthersClosesTheRegisteredPopupsButNeverTheShop) {
  auto& screens = *MapScreensManager::NullableInstance();
  screens.ShowShop(ShopPanelTypes::Items);
  screens.ShowTreasury();
  EXPECT_THAT(Open(), testing::ElementsAre("shop", "treasury"));
  screens.HidePopups();
  EXPECT_THAT(Open(), testing::ElementsAre("shop"));
  // Asking for the shop with another panel while it is open reuses its place on the stack and adds
  // no second entry.
  screens.ShowShop(ShopPanelTypes::Chests);
  EXPECT_THAT(Open(), testing::ElementsAre("shop"));
}

using TopBarTest = AlertDialogTest;

TEST_F(TopBarTest, TheBarFollowsTheBalancesAndCountsUpToAGain) {
  driver.Run(0.5);
  const auto bar = MapScreensManager::NullableInstance()->TopBar();
  // Refers to the text object itself, so each later read gives the value shown at that moment and
  // not a copy from the start.
  const auto& gold = *bar->BarOf(TopPanelCurrency::Gold)->StatText();
  EXPECT_EQ(gold.CurrentPresentedValue(), player->Gold());
  const std::string shown = ToGameString(player->Gold());
  EXPECT_TRUE(driver.Sees("\"" + shown + "\""));
  TakePicture(driver, "top_bar");

  // From a balance G the bar climbs to G + 1234. A tenth of a second later it must still be below
  // that, and a second after that it must have arrived.
  player->AddGold(1234, "test");
  driver.Run(0.1);
  EXPECT_LT(gold.CurrentPresentedValue(), player->Gold()) << "a gain is counted up to";
  driver.Run(1);
  EXPECT_EQ(gold.CurrentPresentedValue(), player->Gold());
  player->SpendGold(34, "test");
  driver.Run(1);
  EXPECT_TRUE(driver.Sees("\"" + ToGameString(player->Gold()) + "\""));

  player->AddDiamonds(7, "test");
  driver.Run(1);
  EXPECT_EQ(bar->BarOf(TopPanelCurrency::Diamond)->StatText()->CurrentPresentedValue(), player->Diamonds());
}

TEST_F(TopBarTest, AScreenShowsItsCurrenciesWhileItIsOpenAndTakesOnlyItsOwnStateAway) {
  driver.Run(0.5);
  auto& screens = *MapScreensManager::NullableInstance();
  const auto bar = screens.TopBar();
  const auto shows = [&](TopPanelCurrency currency) { return bar->BarOf(currency)->IsActive(); };
  EXPECT_TRUE(shows(TopPanelCurrency::WorldEnergy));
  EXPECT_FALSE(shows(TopPanelCurrency::Hero));

  // The treasury pushes its own set of currencies, which replaces the default one as a whole:
  // heroes come in and world energy goes.
  screens.ShowTreasury();
  EXPECT_TRUE(shows(TopPanelCurrency::Hero));
  EXPECT_FALSE(shows(TopPanelCurrency::WorldEnergy));
  // Listed on both sides, gold stands once, on the right.
  EXPECT_THAT(bar->CurrentState().ltrPanel, testing::ElementsAre(TopPanelCurrency::Hero));
  EXPECT_EQ(bar->BarOf(TopPanelCurrency::Gold)->Object().Parent()->Name(), "rtl");

  // A state pushed by someone else after the treasury stays when the treasury closes.
  const auto other = bar->ShowState({.ltrPanel = {TopPanelCurrency::Diamond}, .rtlPanel = {}});
  ASSERT_TRUE(other);
  // Two states lie on the bar, the treasury's below and the diamond one on top. Closing the
  // treasury must take out its own from beneath; simply dropping the top one would also leave a
  // count of one, which is why the currency is checked too.
  Stack().CloseScreen(*engine.Scenes().ActiveScene()->Root().Find("treasury")->Get<ModalPopup>());
  EXPECT_EQ(bar->StateCount(), 1u);
  EXPECT_THAT(bar->CurrentState().ltrPanel, testing::ElementsAre(TopPanelCurrency::Diamond));
  // Takes off the last pushed state, so the bar falls back to its default set with world energy in
  // it.
  bar->ShowPreviousState();
  EXPECT_TRUE(shows(TopPanelCurrency::WorldEnergy));

  // A refused state is not pushed, and so nothing is taken away for it.
  EXPECT_FALSE(bar->ShowState({.ltrPanel = {static_cast<TopPanelCurrency>(47)}}));
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("[TopPanel] Requested currency has not been initialized."));
  EXPECT_EQ(bar->StateCount(), 0u);
}

TEST_F(TopBarTest, TheEnergyOfADynamicStateFollowsTheEnergyType) {
  driver.Run(0.5);
  const auto bar = MapScreensManager::NullableInstance()->TopBar();
  bar->ShowState({.ltrPanel = {},
                  .rtlPanel = {TopPanelCurrency::Gold, TopPanelCurrency::WorldEnergy},
                  .isEnergyTypeDynamic = true});
  // Only the energy entry is exchanged: world energy becomes guild energy in the same place, and
  // gold before it stays.
  bar->ChangeEnergyTypeInCurrentState(EnergyType::Guild);
  EXPECT_THAT(bar->CurrentState().rtlPanel,
              testing::ElementsAre(TopPanelCurrency::Gold, TopPanelCurrency::GuildEnergy));
  // This state is dynamic too but lists no energy, so the change finds nothing to exchange and
  // must not add an entry.
  bar->ShowState({.ltrPanel = {TopPanelCurrency::Gold}, .rtlPanel = {}, .isEnergyTypeDynamic = true});
  bar->ChangeEnergyTypeInCurrentState(EnergyType::Train);
  EXPECT_THAT(bar->CurrentState().ltrPanel, testing::ElementsAre(TopPanelCurrency::Gold));
  EXPECT_EQ(TopPanel::PurchaseableToCurrency(PurchaseCurrency::Fiat), TopPanelCurrency::Gold);
}

class StoryDialogTest : public AlertDialogTest {
 protected:
  // A talk of two lines, on screen at its first; `finished` counts its ends.
  CharacterStoryDialogViewModel& TellTwoLines() {
    auto& story = container.Resolve<CharacterStoryDialogViewModel>();
    // Joined before Init, so that no end of the talk can be missed.
    story.onFinished.Add([this] { ++finished; });
    story.Init(
        {{.characterSaying = "First.", .characterId = 1001}, {.characterSaying = "Second.", .characterId = 1001}});
    driver.Wait("\"First.\"");
    return story;
  }

  // Kept in the fixture, where it outlives the handlers that the test bodies add. Each test gets a
  // fixture of its own, so the count starts at zero.
  int finished = 0;
};

TEST_F(StoryDialogTest, LinesGoOnByTapAndTheStoryFinishesOnceAlsoWhenAnAutoTurnWasPending) {
  auto& story = container.Resolve<CharacterStoryDialogViewModel>();
  // Switched on before the story starts, so that its lines turn by themselves after their reading
  // time as well as by a tap.
  container.Resolve<AutoExplore>().isOn = true;
  story.onFinished.Add([&] { ++finished; });
  story.Init({{.characterSaying = "To the mill, my lord!", .characterId = 1001},
              {.showDirection = ShowDirectionType::Right,
               .characterName = "Old Miller",
               .characterSaying = "Who goes there?",
               .characterId = 1002}});
  driver.Wait("\"To the mill, my lord!\"");
  TakePicture(driver, "story_dialog");
  // Copied before the tap, since the name changes with the line.
  const std::string sergeant = story.CharacterName();
  EXPECT_FALSE(sergeant.empty()) << "a line without a name shows the hero's own";
  driver.TapAt({375, 300});
  driver.Wait("\"Who goes there?\"");
  EXPECT_TRUE(driver.Sees("\"Old Miller\""));
  EXPECT_TRUE(story.IsAutoContinuePending());
  // The last line is tapped away while its auto turn is still to come.
  driver.TapAt({375, 300});
  // The line has three words and so the shortest reading time of 3 seconds. Ten seconds go well
  // past the turn that was pending, and had the tap not cancelled it, the story would have
  // finished twice.
  driver.Run(10);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(driver.Sees("\"Who goes there?\""));
}

TEST_F(StoryDialogTest, DuringAutoExploreALineStaysForItsReadingTime) {
  // The three results agree with 0.3 seconds a word and never less than 3: none gives 3, ten give
  // 3, and twenty give 6.
  EXPECT_EQ(CharacterStoryDialogViewModel::ReadingSeconds(""), 3);
  EXPECT_EQ(CharacterStoryDialogViewModel::ReadingSeconds("one two three four five six seven eight nine ten"), 3);
  std::string twenty;
  // A tab and a space stand between two words, so a count of separators instead of words would
  // come out at about double.
  for (int i = 0; i < 20; ++i) twenty += " word\t";
  EXPECT_EQ(CharacterStoryDialogViewModel::ReadingSeconds(twenty), 6);

  auto& story = container.Resolve<CharacterStoryDialogViewModel>();
  container.Resolve<AutoExplore>().isOn = true;
  story.onFinished.Add([&] { ++finished; });
  story.Init({{.characterSaying = twenty, .characterId = 1001}, {.characterSaying = "Done.", .characterId = 1001}});
  // At 5.5 seconds the first line is still within its 6. One more second brings the clock to 6.5,
  // past the turn, and the short second line needs 3 more from about 6 on, so by 10 seconds the
  // story has ended.
  driver.Run(5.5);
  EXPECT_EQ(story.CurrentState().characterSaying, twenty);
  driver.Run(1);
  EXPECT_EQ(story.CurrentState().characterSaying, "Done.");
  driver.Run(3.5);
  EXPECT_EQ(finished, 1);
}

TEST_F(StoryDialogTest, SkippingEndsTheStoryAtOnce) {
  const auto& story = TellTwoLines();
  driver.Tap("\"Skip\"");
  // Checked with no time run after the tap: the end comes with the skip itself, and the second
  // line is never shown.
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(story.ShouldDisplay());
  driver.Gone("\"First.\"");
}

// Back goes on with the talk as a tap does, rather than asking to leave the game from under the dialog.
TEST_F(StoryDialogTest, BackGoesOnToTheNextLine) {
  const auto& story = TellTwoLines();
  driver.Back();
  driver.Wait("\"Second.\"");
  // On the last line the back key has no further line to go to, so it ends the talk as a tap
  // would.
  driver.Back();
  driver.Run(1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(story.ShouldDisplay());
  EXPECT_FALSE(driver.Sees("\"Yes\"")) << "no question to leave the game came up";
}

using LoadingOverlayTest = AlertDialogTest;

TEST_F(LoadingOverlayTest, AFailedLoadOffersARetryAndGivingUpReleasesNobodyElsesHold) {
  auto& overlay = container.Resolve<LoadingOverlay>();
  auto& input = container.Resolve<IEventSystemUtil>();
  std::vector<bool> outcomes;
  int attempts = 0;
  // Fails once, then succeeds.
  overlay.Load([&](const std::function<void(bool)>& done) { done(++attempts > 1); },
               [&](bool succeeded) { outcomes.push_back(succeeded); });
  // The first attempt raises the counter to 1, and 1 > 1 is false, so the load fails and the alert
  // comes up. Retry raises it to 2 and succeeds. The outcome handler runs only for the final
  // result, which is why outcomes holds a single true.
  EXPECT_TRUE(input.Enabled()) << "the overlay is lifted while the player decides";
  driver.Tap("\"Retry\"");
  EXPECT_EQ(attempts, 2);
  EXPECT_THAT(outcomes, testing::ElementsAre(true));
  EXPECT_FALSE(overlay.IsActive());

  // Someone else holds the overlay; a load fails and the player gives up.
  outcomes.clear();
  // A hold of its own, which only the matching StopLoading below gives back.
  overlay.StartLoading();
  overlay.Load([](const std::function<void(bool)>& done) { done(false); },
               [&](bool succeeded) { outcomes.push_back(succeeded); });
  auto& root = engine.Scenes().Persistent().Root();
  // The alert hangs under the persistent root and not in the active scene, so it is looked up
  // there.
  const auto alert = root.GetInChildren<CharacterAlertDialog>();
  ASSERT_TRUE(alert);
  // Called on the alert itself, so this step does not depend on the input, which the other holder
  // keeps switched off.
  alert->BackgroundTapped();
  EXPECT_THAT(outcomes, testing::ElementsAre(false));
  // Giving up returns just the hold that the failed load had taken; the one from StartLoading
  // remains, and overlay and input stay as they are until it is returned.
  EXPECT_TRUE(overlay.IsActive());
  EXPECT_FALSE(input.Enabled()) << "the other holder still keeps the input off";
  overlay.StopLoading();
  EXPECT_TRUE(input.Enabled());
  EXPECT_FALSE(overlay.IsActive());
}

}  // namespace
}  // namespace velmora
