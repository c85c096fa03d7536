/*
 * Checks the chest odds dialog, then smaller pieces of the same interface: the quick level-up
 * alert, the treasure burst, the chest info with its headed button, and the push permission popup.
 * The odds tests build view models with Gold and Page, load them into the dialog and read back the
 * rows and cells that are active, since cells and rows no longer needed are hidden and kept. The
 * later tests instantiate their template in the active scene and step time by hand to look before
 * and after an effect ends.
 */
#include "dialog_fixture.h"
#include "engine/audio/audio.h"
#include "engine/controls/scroll_view.h"
#include "screens/ui/dialogs/chance_stats_dialog.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "support/pictures.h"

namespace velmora {
namespace {

class ChanceStatsTest : public AlertDialogTest {
 protected:
  ChanceStatsTest() {
    const auto object = engine.Scenes().ActiveScene()->Instantiate("ui/dialogs/chance_stats_dialog");
    // Open() reports screens by object name, so this is the name that the paging test expects on
    // the stack.
    object->SetName("odds");
    dialog = object->Get<ChanceStatsDialog>();
  }

  // The chance is a fraction of one, so 0.125 is shown as 12.5%. The range gives the least and the
  // greatest amount.
  static ChanceStatsCellViewModel Gold(std::pair<int32_t, int32_t> range, float chance) {
    return {.asyncSpriteProvider = MakeRef<AsyncSpriteProvider>(PrefabeStoreManager::Instance().goldSprite),
            .range = range,
            .description = "Gold",
            .chance = chance};
  }
  // Makes a page whose cells are all alike, for tests where only their number matters.
  static ChanceStatsDialogViewModel Page(std::string title, size_t cells) {
    ChanceStatsDialogViewModel page{.titleText = std::move(title), .imageTopText = "Rare Chest"};
    for (size_t i = 0; i < cells; ++i) page.singleItemViewModels.push_back(Gold({1, 1}, 0.5f));
    return page;
  }
  // Joins the text and the chance of each visible row with a space, as in "3 Gold 100%". Hidden
  // rows are left out, so rows kept from earlier use do not appear.
  std::vector<std::string> ActiveRowTexts(size_t cell) {
    std::vector<std::string> texts;
    for (const auto& row : dialog->GetCell(cell)->Object().GetAllInChildren<ChanceStatsRow>(Search::ActiveOnly))
      texts.push_back(row->Object().Find("rowText")->Get<Text>()->GetText() + " " +
                      row->Object().Find("rowChance")->Get<Text>()->GetText());
    return texts;
  }

  Weak<ChanceStatsDialog> dialog;
};

TEST_F(ChanceStatsTest, RowsTellHowManyOfWhatAndHowLikelyAndLeaveOutTheImpossible) {
  ChanceStatsDialogViewModel page{.titleText = "Chest odds",
                                  .imageTopText = "Rare Chest",
                                  .imageLowerText = "Level 3",
                                  .imageSprite = PrefabeStoreManager::Instance().treasuryIconSprite};
  // Four cases in one cell: an amount of exactly one is left out of the text, 2 to 5 is written as
  // a range, 3 to 3 as a single number, and the row with chance 0 does not appear at all.
  page.multiItemsViewModels.push_back({Gold({1, 1}, 0.125f), Gold({2, 5}, 0.5f), Gold({3, 3}, 1), Gold({9, 9}, 0)});
  // This cell has nothing but an impossible row, so the whole cell stays hidden and the count of
  // active cells is one.
  page.multiItemsViewModels.push_back({Gold({1, 1}, 0)});
  dialog->LoadDialog(page);
  driver.Run(0.5);
  TakePicture(driver, "chance_stats");
  EXPECT_EQ(dialog->Object().GetAllInChildren<ChanceStatsCell>(Search::ActiveOnly).size(), 1u)
      << "a cell of nothing likely shows no row";
  EXPECT_THAT(ActiveRowTexts(0), testing::ElementsAre("Gold 12.5%", "2-5 Gold 50%", "3 Gold 100%"));
}

TEST_F(ChanceStatsTest, PagingStaysOneScreenThatOneCloseRemovesAndHidesTheCellsItNoLongerNeeds) {
  dialog->LoadDialogWithMultiple({Page("First", 3), Page("Second", 1), Page("Third", 2)}, 0);
  const auto shows = [&](const char* arrow) { return dialog->Object().Find(arrow)->IsActiveSelf(); };
  EXPECT_FALSE(shows("leftButton"));
  EXPECT_TRUE(shows("rightButton"));
  // The first page had three cells and the second has one, so two cells must be hidden again and
  // not left showing old odds.
  driver.Tap("rightButton");
  EXPECT_EQ(dialog->Object().GetAllInChildren<ChanceStatsCell>(Search::ActiveOnly).size(), 1u)
      << "the second page has one cell";
  driver.Tap("rightButton");
  EXPECT_TRUE(shows("leftButton"));
  EXPECT_FALSE(shows("rightButton"));
  EXPECT_EQ(dialog->CurrentViewModelIndex(), 2u);
  EXPECT_THAT(Open(), testing::ElementsAre("odds")) << "presented again, it keeps its one place";
  // One close is enough although three pages were shown, because paging presents the same screen
  // again without stacking it.
  Stack().CloseScreen(*dialog);
  EXPECT_TRUE(Open().empty());

  // The closed dialog still exists and can be loaded anew; with a single page there is nowhere to
  // turn, so both arrows go.
  dialog->LoadDialogWithMultiple({Page("Only", 1)}, 0);
  EXPECT_FALSE(shows("leftButton"));
  EXPECT_FALSE(shows("rightButton"));
}

// The list opens at its first cell, however long it is and wherever an earlier list was left: in the game the dialog
// waits hidden in its scene until a chest's info opens it, and its cells are laid out only once it shows.
TEST_F(ChanceStatsTest, AListLongerThanTheViewOpensAtItsFirstCellAndPagingBringsItBackThere) {
  auto& scroll = *dialog->Object().Find("scroll")->Get<engine::ScrollView>();
  // Compares screen rectangles, with half a unit of tolerance for rounding, to tell whether the
  // first cell lies wholly inside the view.
  const auto firstCellIsSeenWhole = [&] {
    const Rect view = scroll.Object().ScreenRect();
    const Rect first = dialog->GetCell(0)->Object().ScreenRect();
    return first.min.y >= view.min.y - 0.5f && first.max.y <= view.max.y + 0.5f;
  };
  dialog->Object().SetActive(false);
  dialog->LoadDialogWithMultiple({Page("First", 8), Page("Second", 9)}, 0);
  driver.Run(0.5);
  // A vertical position of 1 is the top of the list and 0 its end.
  EXPECT_NEAR(scroll.NormalizedPosition().y, 1, 0.001f);
  EXPECT_TRUE(firstCellIsSeenWhole()) << "the first page opens at its top";

  // Leaves the list at its end, so that the next page can only open at the top if paging sets the
  // position itself.
  scroll.SetVerticalPosition(0);
  driver.Tap("rightButton");
  driver.Run(0.5);
  EXPECT_NEAR(scroll.NormalizedPosition().y, 1, 0.001f);
  EXPECT_TRUE(firstCellIsSeenWhole()) << "the next page, longer, opens at its top too";
}

}  // namespace
}  // namespace velmora

#include "screens/ui/dialogs/quick_alert_dialog.h"

namespace velmora {
namespace {

using QuickAlertTest = AlertDialogTest;

TEST_F(QuickAlertTest, ALevelUpRisesOverItsPlaceAndGoesAfterASecondAndAHalf) {
  const auto place = engine.Scenes().ActiveScene()->Root().Find("topPanel");
  const auto alert = QuickAlertDialog::LoadQuickLevelUp(place, Color{1, 0.8f, 0.2f, 1});
  ASSERT_TRUE(alert);
  driver.Run(0.4);
  EXPECT_TRUE(driver.Sees("\"Level Up!\""));
  TakePicture(driver, "quick_alert");
  // Together with the 0.4 seconds before, this makes 1.6, just past the second and a half that the
  // alert lives.
  driver.Run(1.2);
  EXPECT_FALSE(alert);
  EXPECT_FALSE(driver.Sees("\"Level Up!\""));
}

}  // namespace
}  // namespace velmora

#include "engine/effects/particle_emitter.h"
#include "screens/ui/top_bar/treasure_emitter.h"

namespace velmora {
namespace {

using TreasureEmitterTest = AlertDialogTest;

TEST_F(TreasureEmitterTest, ABurstHasAtLeastFiveCoinsAndItsAmountFloatsBesideIt) {
  auto& root = engine.Scenes().ActiveScene()->Root();
  const auto emitter = engine.Scenes()
                           .ActiveScene()
                           ->Instantiate("ui/top_bar/treasure_emitter", root.Find("topPanel"))
                           ->Get<TreasureEmitter>();
  std::string effects;
  // The sound handler is tied to this object and writes to the string by reference. Declared after
  // the string, it is destroyed before it.
  Tracked life;
  engine.GetAudio().onEffectPlayed.Add(&life, [&](const std::string& effect) { effects += effect + " "; });
  const auto gold = emitter->Object().Find("goldBurst")->Get<engine::ParticleEmitter>();
  const auto diamonds = emitter->Object().Find("diamondBurst")->Get<engine::ParticleEmitter>();

  emitter->Emit(PurchaseCurrency::Gold, 2, {0, 0}, emitter->Object().ToWorld({0, 120}));
  driver.Run(0.15);
  // Two gold would make too thin a burst, so five coins fly, while the floating text keeps the
  // true amount.
  EXPECT_EQ(gold->ParticleCount(), 5);
  EXPECT_TRUE(driver.Sees("\"2\"")) << "the amount given, not the particles";
  TakePicture(driver, "treasure_burst");
  emitter->Emit(PurchaseCurrency::Diamonds, 10, {0, 0});
  driver.Run(0.05);
  EXPECT_EQ(diamonds->ParticleCount(), 30);
  EXPECT_EQ(effects, "ui/gold ui/diamond ");
  // By now the floating amount has run its course and is gone.
  driver.Run(3.1);
  EXPECT_FALSE(driver.Sees("\"10\""));
}

}  // namespace
}  // namespace velmora

#include "game/data/enums/chest_faction.h"
#include "game/save/chests/player_chest.h"
#include "screens/ui/dialogs/dialog_widgets.h"

namespace velmora {
namespace {

using DialogWidgetsTest = AlertDialogTest;

TEST_F(DialogWidgetsTest, AChestInAnAlertShowsItsLevelAndRangesAndAHeadedButtonReddensWhenClosed) {
  auto& scene = *engine.Scenes().ActiveScene();
  const auto canvas = scene.Root().Find("topPanel");
  const auto info = scene.Instantiate("ui/dialogs/alert_chest_info", canvas)->Get<AlertChestInfo>();
  info->Init(PlayerChest(ObjectRarity::Rare, 3, ChestFaction::All));
  const auto text = [&](const char* id) { return info->Object().Find(id)->Get<Text>()->GetText(); };
  EXPECT_EQ(text("chestLevel"), "LVL 3");
  // Accepts a single number such as 12 as well as a range such as 10-20.
  EXPECT_THAT(text("chestGold"), testing::MatchesRegex("[0-9]+(-[0-9]+)?"));
  EXPECT_THAT(text("chestXp"), testing::MatchesRegex("[0-9]+(-[0-9]+)?"));

  const auto button = scene.Instantiate("ui/dialogs/button_with_header", canvas)->Get<ButtonWithHeader>();
  button->SetHeader("Costs 50");
  button->SetButtonText("Buy");
  // False stands for a button that is closed to the player, which turns its label red; true gives
  // white.
  button->SetButtonTextColor(false);
  EXPECT_EQ(button->Object().Find("label")->Get<Text>()->GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(ButtonWithHeader::DetermineButtonTextColor(true), Color::WHITE);
  driver.Run(0.2);
  TakePicture(driver, "alert_chest_info");
}

}  // namespace
}  // namespace velmora

#include "game/services/notifications/i_device_notifications_helper.h"
#include "screens/ui/dialogs/ask_for_push_permissions_popup.h"

namespace velmora {
namespace {

using PushPopupTest = AlertDialogTest;

TEST_F(PushPopupTest, APlayerWhoHasBeenAskedIsNotAskedAgain) {
  auto& notifications = container.Resolve<IDeviceNotificationsHelper>();
  // The device asks as the game starts.
  ASSERT_TRUE(notifications.DidAskUserForNotification());
  // Cleared first, so that the true found below can only come from Show().
  notifications.SetShouldRequestNotificationsPeriodically(false);
  const auto object = engine.Scenes().ActiveScene()->Instantiate("ui/dialogs/ask_for_push_permissions_popup");
  object->SetName("push");
  object->Get<AskForPushPermissionsPopup>()->Show();
  EXPECT_TRUE(notifications.ShouldRequestNotificationsPeriodically());
  // Show() did not open the popup: it is neither on the stack nor active.
  EXPECT_TRUE(Open().empty());
  EXPECT_FALSE(object->IsActiveSelf());
}

}  // namespace
}  // namespace velmora
