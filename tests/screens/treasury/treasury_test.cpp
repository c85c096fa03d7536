/*
 * Follows chests through the treasury: unlocking over time, skipping, opening, being paid out, and
 * being refused when no slot is free. Chests are added through the manager, the clock is moved by
 * the driver, and the results are read from the cells' view models, the screen and the player's
 * gold. Moving the clock is often followed by a short run, because labels and states catch up as
 * frames pass. The manager comes from the fixture's container, while view models and helpers come
 * from the active scene's, so the latter need the scene loaded first.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/time/timestamps.h"
#include "engine/scene/scene_manager.h"
#include "game/data/consts/chest_consts.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/shop/treasury/player_chest_helper.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "game/shop/unlockable_chest.h"
#include "platform/preferences.h"
#include "screens/shop/treasury/treasury_view_models.h"
#include "screens/shop/treasury/treasury_views.h"
#include "screens/ui/dialogs/treasury_full_view_model.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using namespace GameConsts::Treasury;

class TreasuryTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    // The chests that the tests put in the treasury are not the player's first.
    PassLessons({TutorialType::Treasury1, TutorialType::Treasury2});
    LoadScene("HomeScene");
  }
  Container& Scene() const { return driver.GetEngine().Scenes().ActiveScene()->GetContainer(); }
  PlayerChestManager& Chests() const { return GetContainer().Resolve<PlayerChestManager>(); }
  FortTreasuryViewModel& Cells() const { return Scene().Resolve<FortTreasuryViewModel>(); }
  // Levels can be set apart so that chests of equal rarity can differ.
  Ref<UnlockableChest> Add(ObjectRarity rarity, int32_t level = 2) {
    return Chests().AddChest(MakeRef<PlayerChest>(rarity, level, ChestFaction::All));
  }
  // Also called a second time within a test, since showing the treasury again is what lays the
  // chests out anew.
  void OpenTreasury() {
    MapScreensManager::Instance()->ShowTreasury();
    driver.Wait("\"Treasury\"");
    driver.Run(0.5);
  }
  // Sets the clock to exactly this long before the chest unlocks, whatever the frames since its start took.
  void SkipToTimeLeft(const Ref<UnlockableChest>& chest, TimeSpan left) {
    const int64_t leftMs = static_cast<int64_t>(left.TotalMilliseconds());
    driver.Skip(TimeSpan::FromMilliseconds(
        static_cast<double>(chest->GetUnlockTime() - leftMs - ToTimestamp(DateTime::Now()))));
  }
  // A cell without button text gives \"-\", so an empty cell can be compared like the others.
  std::string TextOf(int32_t slot) { return Cells().GetViewModelForItem(slot)->ActionButtonText().value_or("-"); }
};

TEST_F(TreasuryTest, AChestUnlocksOverTimeAndOpensOnce) {
  const Ref<UnlockableChest> chest = Add(ObjectRarity::Common);
  OpenTreasury();
  driver.Tap("\"UNLOCK\"");
  ASSERT_TRUE(chest->IsUnlocking());
  EXPECT_TRUE(driver.Sees("\"SKIP\""));
  // A common chest takes 1800 seconds; the bound of 1,799,000 ms leaves one second for the frames
  // that pass after the tap.
  EXPECT_GT(chest->GetRemainingTimeToUnlockMs(), 1799'000);

  // Leaves about 240 seconds, inside the 300 in which a skip is free. The next skip of 300 seconds
  // then passes the end of the timer.
  driver.Skip(TimeSpan::FromSeconds(1800 - 240));
  driver.Run(1.5);
  EXPECT_TRUE(driver.Sees("\"FREE SKIP\"")) << "under five minutes left";
  driver.Skip(TimeSpan::FromSeconds(300));
  driver.Wait("\"READY!\"");
  EXPECT_TRUE(chest->IsReady());

  // Read before the tap that opens the chest, so the difference below holds the whole payment,
  // whenever during the presentation it arrives.
  const int64_t gold = Me().Gold();
  driver.Tap("\"READY!\"");
  EXPECT_EQ(Chests().ChestCount(), 0);
  auto& provider = GetContainer().Resolve<IVictoryAnimationManagerProvider>();
  ASSERT_TRUE(provider.Get().IsOk());
  EXPECT_TRUE(provider.Get().Value()->IsPlaying());
  driver.Tap("\"Tap to open\"");
  driver.Tap("\"Tap to collect\"");
  driver.Gone("\"Tap to collect\"");
  const int64_t paid = Me().Gold() - gold;
  EXPECT_GT(paid, 0) << "a chest holds gold";
  // Waits on after the presentation has gone, so that a second, late payment would show up in the
  // balance.
  driver.Run(2);
  EXPECT_EQ(Me().Gold(), gold + paid) << "paid once";
  EXPECT_EQ(Cells().GetViewModelForItem(0)->CellState(), TreasuryCellState::Init);
}

// Follows two cells side by side, because starting, skipping or finishing one chest also changes
// what the other's button offers.
TEST_F(TreasuryTest, TheButtonsSayWhatATapWillDo) {
  const Ref<UnlockableChest> running = Add(ObjectRarity::Rare);
  const Ref<UnlockableChest> waiting = Add(ObjectRarity::Epic);
  OpenTreasury();
  EXPECT_EQ(TextOf(0), UNLOCK);
  EXPECT_EQ(Cells().GetViewModelForItem(1)->ActionButtonColor(), TreasuryButtonColor::Blue);
  EXPECT_EQ(TextOf(2), "-");

  driver.Tap("slot0/actionButton");
  EXPECT_TRUE(running->IsUnlocking());
  // One running timer blocks the others, which is why the waiting chest's button turns from UNLOCK
  // to OPEN_NOW.
  EXPECT_FALSE(Chests().CanStartUnlockChest(waiting));
  EXPECT_EQ(TextOf(0), SKIP);
  EXPECT_EQ(TextOf(1), OPEN_NOW);
  EXPECT_EQ(Cells().GetViewModelForItem(1)->ActionButtonColor(), TreasuryButtonColor::Green);
  driver.Run(1);
  TakePicture(driver, "treasury_cells");

  // Rare takes four hours: at 5:01 left a skip costs, at 5:00 it is free and makes the chest ready at once.
  SkipToTimeLeft(running, TimeSpan::FromSeconds(301));
  driver.Run(0.1);
  EXPECT_EQ(TextOf(0), SKIP);
  // Tests the edge itself: exactly 300 seconds still counts as free, one second more does not.
  SkipToTimeLeft(running, TimeSpan::FromSeconds(300));
  driver.Run(1.2);
  EXPECT_EQ(TextOf(0), FREE_SKIP);
  EXPECT_TRUE(driver.Sees("\"FREE SKIP\""));
  driver.Tap("\"FREE SKIP\"");
  EXPECT_TRUE(running->IsReady());
  driver.Run(0.5);
  EXPECT_EQ(TextOf(0), READY);
  // A chest that is ready no longer holds up the timer, even before it is opened, so the other
  // chest may start.
  EXPECT_EQ(TextOf(1), UNLOCK);
}

// A tap on the cell of a chest that can be skipped for free skips it, as its button does; before that it shows the
// chest's preview.
TEST_F(TreasuryTest, ATapOnTheCellOfAChestNearlyUnlockedSkipsItForFree) {
  const Ref<UnlockableChest> chest = Add(ObjectRarity::Rare);
  OpenTreasury();
  driver.Tap("slot0/actionButton");
  ASSERT_TRUE(chest->IsUnlocking());
  // Rare starts with four hours to go, far from the free skip, so the cell answers this tap with
  // the preview.
  driver.Tap("slot0/cell");
  driver.Wait("\"Rare Chest\"");
  driver.Back();
  driver.Gone("\"Rare Chest\"");

  // With 240 seconds left the same tap must take the other path. The run after it lets the cell
  // notice the new time.
  SkipToTimeLeft(chest, TimeSpan::FromSeconds(240));
  driver.Run(1.2);
  driver.Tap("slot0/cell");
  EXPECT_TRUE(chest->IsReady());
  driver.Run(0.5);
  EXPECT_FALSE(driver.Sees("\"Rare Chest\"")) << "no preview";
  EXPECT_EQ(TextOf(0), READY);
}

TEST_F(TreasuryTest, AnOpenedChestEmptiesItsCellUntilTheTreasuryIsShownAgain) {
  Add(ObjectRarity::Common, 1);
  const Ref<UnlockableChest> middle = Add(ObjectRarity::Common, 2);
  const Ref<UnlockableChest> last = Add(ObjectRarity::Common, 3);
  OpenTreasury();
  // The chest is brought to ready through its own methods, without moving the clock. The assertion
  // after the six skips guards the rest of the test, which opens a ready chest.
  middle->StartUnlocking();
  middle->SkipUnlock();
  middle->SkipUnlock();
  middle->SkipUnlock();
  middle->SkipUnlock();
  middle->SkipUnlock();
  middle->SkipUnlock();
  ASSERT_TRUE(middle->IsReady());
  Cells().GetViewModelForItem(1)->OnActionButtonPressed();
  EXPECT_EQ(Cells().GetViewModelForItem(1)->CellState(), TreasuryCellState::Init);
  // The chest behind the opened one keeps its cell for now, so a cell does not change under the
  // player's finger.
  EXPECT_EQ(Cells().GetViewModelForItem(2)->Chest(), last);
  auto& provider = GetContainer().Resolve<IVictoryAnimationManagerProvider>();
  provider.Get().Value()->PlayerAccepted();
  driver.Run(2);

  // Only hiding and showing the treasury again closes the gap: the last chest moves from cell 2 to
  // cell 1, and cell 2 becomes empty.
  MapScreensManager::Instance()->HidePopups();
  driver.Run(1);
  OpenTreasury();
  EXPECT_EQ(Cells().GetViewModelForItem(1)->Chest(), last);
  EXPECT_EQ(Cells().GetViewModelForItem(2)->CellState(), TreasuryCellState::Init);
}

// With no chests the button falls back to an epic default chest, so its SelectedChest is usable
// even for an empty treasury.
TEST_F(TreasuryTest, TheHudButtonShowsTheChestThatMattersMost) {
  const auto& button = driver.GetEngine().Scenes().ActiveScene()->Root().GetInChildren<TreasuryButton>();
  ASSERT_TRUE(button);
  driver.Run(0.2);
  EXPECT_EQ(button->State(), TreasuryCellState::Init);
  EXPECT_TRUE(driver.Sees("\"Treasury\""));
  EXPECT_EQ(button->SelectedChest()->Chest()->rarity, ObjectRarity::Epic) << "the default chest";

  Add(ObjectRarity::Legendary);
  const Ref<UnlockableChest> common = Add(ObjectRarity::Common);
  driver.Run(0.2);
  EXPECT_TRUE(driver.Sees("\"Unlock\""));
  // The legendary chest is rarer, but a running timer ranks higher, so the common one must be
  // chosen.
  common->StartUnlocking();
  driver.Run(0.2);
  EXPECT_EQ(button->State(), TreasuryCellState::InProgress);
  EXPECT_EQ(button->SelectedChest(), common) << "unlocking beats rarer";

  driver.Tap("treasuryButton");
  // OPEN NOW belongs to the legendary chest, which cannot start while the common one is unlocking.
  driver.Wait("\"OPEN NOW\"");
}

TEST_F(TreasuryTest, AChestOpenedWithNoPresentationToShowItStillPays) {
  const Ref<UnlockableChest> chest = Add(ObjectRarity::Common);
  auto& provider = GetContainer().Resolve<IVictoryAnimationManagerProvider>();
  ASSERT_TRUE(provider.Get().IsOk());
  // Removes the registered presentation, so the helper has nothing to play and must still remove
  // the chest and pay its gold.
  GetContainer().Resolve<IMutableVictoryAnimationManagerProvider>().Clear(provider.Get().Value());
  const int64_t gold = Me().Gold();
  Scene().Resolve<PlayerChestHelper>().OpenUnlockableChest(chest, "Treasury");
  EXPECT_EQ(Chests().ChestCount(), 0);
  EXPECT_GT(Me().Gold(), gold);
  // Collects the errors reported on the way; their text is not part of what this test checks.
  TakeErrors();
}

TEST_F(TreasuryTest, ThereAreFourCells) {
  // Valid slots are 0 to 3. Index 4 gives an empty view model and reports an error rather than
  // failing.
  EXPECT_FALSE(Cells().GetViewModelForItem(4));
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Trying to get bigger index chest than supported in treasury (4)"));
}

TEST_F(TreasuryTest, AFullTreasuryWarnsUntilThePlayerAnswersWithAButton) {
  // The flag lives in the preferences, not in the player, so it is set here instead of relying on
  // a new player to reset it.
  PlayerPrefsHelper::SetBool(TreasuryFullViewModel::PREF_KEY_IS_FIRST_TIME, true);
  auto& full = Scene().Resolve<TreasuryFullViewModel>();
  int explored = 0;
  const auto explore = [&] { ++explored; };
  // With a free slot the action runs within the call itself, so the counter can be checked without
  // running any frames.
  full.ShowTreasuryFullAlertOnlyFirstTimeAndDo(explore, "Story");
  EXPECT_EQ(explored, 1) << "room left: no warning";

  for (int i = 0; i < 4; ++i) Add(ObjectRarity::Common);
  EXPECT_TRUE(full.IsTreasuryFull());
  // A fifth chest is refused with a null reference and an error, and the caller must be ready for
  // that null.
  EXPECT_EQ(Add(ObjectRarity::Rare), nullptr);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Trying to add a chest when there are no free slots"));

  full.ShowTreasuryFullAlertOnlyFirstTimeAndDo(explore, "Story");
  driver.Wait("\"*your treasury is full*\"");
  // Back is no answer: the action does not run and the flag stays set, so the next attempt warns
  // again.
  driver.Back();
  driver.Gone("\"*your treasury is full*\"");
  EXPECT_EQ(explored, 1) << "dismissed: nothing else";
  EXPECT_TRUE(full.IsFirstTime());

  full.ShowTreasuryFullAlertOnlyFirstTimeAndDo(explore, "Story");
  driver.Tap("\"EXPLORE\"");
  driver.Gone("\"*your treasury is full*\"");
  EXPECT_EQ(explored, 2);
  EXPECT_FALSE(full.IsFirstTime());
  // The treasury is still full, but the flag was cleared by EXPLORE, so the action runs at once.
  full.ShowTreasuryFullAlertOnlyFirstTimeAndDo(explore, "Story");
  EXPECT_EQ(explored, 3) << "answered once: no more warnings";
  EXPECT_FALSE(driver.Sees("\"*your treasury is full*\""));

  // This call shows the dialog even though the flag is cleared; the flag matters to the first-time
  // variant alone.
  full.ShowTreasuryFullAlertDialog("Story", "Tap Warning");
  driver.Tap("\"TREASURY\"");
  driver.Wait("slot3/actionButton");
  // Puts the flag back to the value the test began with, as EXPLORE cleared it.
  PlayerPrefsHelper::SetBool(TreasuryFullViewModel::PREF_KEY_IS_FIRST_TIME, true);
}

}  // namespace
}  // namespace velmora
