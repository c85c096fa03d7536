/*
 * Runs a free daily item through its whole day: a first taking for nothing, a second for a watched
 * advert, then no more until the refresh. Start fills the base data, builds a manager and joins a
 * view model to it; Collect taps the button through the view model and then accepts the reward
 * overlay. The clock and the advert fake steer the outcome, while gold, the saved count and the
 * logged errors show it.
 */
#include "core/time/timestamps.h"
#include "game/player/player_test.h"
#include "game/rewards/presentation/victory_presentation.h"
#include "game/shop/free_daily/free_daily_item_manager.h"
#include "game/shop/free_daily/free_daily_item_view_model.h"
#include "support/fakes/fake_ads_manager.h"

namespace velmora {
namespace {

class DailyBrews : public FreeDailyItemManager {
 public:
  std::string AdPlacement() const override { return "brews"; }
  void HandleFreeItemCollected() override { ++collections; }
  int collections = 0;

 protected:
  FreeDailyItemType ItemType() const override { return FreeDailyItemType::SeasonalBrewPacks; }
};

class DailyBrewsViewModel : public FreeDailyItemViewModel {
 public:
  std::string FreeItemSprite() const override { return ""; }
  std::string FreeItemTitle() const override { return "NEXT FREE"; }
  DailyBrews* manager = nullptr;

 protected:
  IFreeDailyItemManager& Manager() override { return *manager; }
  std::string FreeItemAnalyticsId() const override { return "free"; }
  std::string FreeAdItemAnalyticsId() const override { return "advert"; }
};

class FreeDailyItemTest : public PlayerTest {
 protected:
  // Gold, refreshed at the given local hours.
  void SetUp() override {
    PlayerTest::SetUp();
    presentation = MakeRef<VictoryPresentation>();
    Get<IMutableVictoryAnimationManagerProvider>().Set(presentation.Get());
  }

  // Takes the item, and what the reward overlay shows.
  void Collect() {
    viewModel->HandleCollectButtonClicked();
    AcceptRewards();
  }

  void AcceptRewards() {
    // Bounded at 20 steps so that a presentation that does not end fails a later check instead of
    // hanging the test. When nothing is playing, as after a refused tap, the loop ends at once.
    for (int i = 0; i < 20 && presentation->IsPlaying(); ++i) {
      if (presentation->Accept() != VictoryAcceptStep::Ignored) presentation->ShowRewards();
    }
  }

  DailyBrews& Start(std::vector<int32_t> hours, int32_t amount = 100) {
    base.itemsBaseData = {{FreeDailyItemType::SeasonalBrewPacks, RewardType::gold, amount, std::move(hours)}};
    manager = container.Create<DailyBrews>();
    manager->Initialize();
    viewModel = container.Create<DailyBrewsViewModel>();
    // The view model holds a plain pointer that Manager dereferences, so it is set before
    // Initialize. The fixture's Ref keeps the manager alive, and a second Start in the same test
    // builds a new pair over the same player.
    viewModel->manager = manager.Get();
    viewModel->Initialize();
    return *manager;
  }

  void At(int hour, int minute, int second = 0, int millisecond = 0) {
    clock.Set(DateTime(2024, 3, 13, hour, minute, second, millisecond));
  }

  FreeDailyItemsBaseData& base = Replace<FreeDailyItemsBaseData, FreeDailyItemsBaseData>();
  FakeAdsManager& ads = Replace<IAdsManager, FakeAdsManager>();
  Ref<VictoryPresentation> presentation;
  Ref<DailyBrews> manager;
  Ref<DailyBrewsViewModel> viewModel;
};

TEST_F(FreeDailyItemTest, TheNextRefreshIsTheFirstListedHourAfterNowOrTheFirstTomorrow) {
  const std::vector<std::pair<std::pair<int, int>, DateTime>> cases = {
      {{5, 30}, DateTime(2024, 3, 13, 6)},
      {{6, 0}, DateTime(2024, 3, 14, 1)},  // the hour itself is already past
      {{7, 0}, DateTime(2024, 3, 14, 1)},
      {{0, 30}, DateTime(2024, 3, 13, 1)},
  };
  At(12, 0);
  // Hour 25 wraps to 1 and the hours come out sorted, so the refreshes are at 1:00 and 6:00. At
  // 5:30 the next is 6:00 today; at 7:00 both have gone, which leaves 1:00 tomorrow.
  DailyBrews& brews = Start({25, 6});
  EXPECT_THAT(brews.HoursToRefresh(), ElementsAre(1, 6));
  for (const auto& [time, expected] : cases) {
    At(time.first, time.second);
    EXPECT_EQ(brews.NextRefreshTime(), ToTimestamp(expected)) << time.first << ":" << time.second;
  }
}

TEST_F(FreeDailyItemTest, TheCountIsResetOnlyOnceTheRefreshHasCome) {
  At(23, 0);
  DailyBrews& brews = Start({0});
  // A new player's item is due at once.
  ASSERT_TRUE(brews.IsFreeItemReadyToCollect());
  const int64_t gold = Me().Gold();
  Collect();
  EXPECT_EQ(Me().Gold(), gold + 100);
  EXPECT_EQ(brews.GetFreeDailyItemData()->timesCollected, 1);
  EXPECT_EQ(brews.collections, 1);
  EXPECT_FALSE(brews.IsFreeOrAdItemReadyToCollect()) << "no advert is ready";

  const int& refreshes = Raises(brews.OnFreeDailyItemDataRefreshed);
  // Half a second before midnight the whole seconds left round to nothing; the item must not refresh yet.
  At(23, 59, 59, 600);
  EXPECT_EQ(brews.GetFreeDailyItemData()->timesCollected, 1);
  EXPECT_FALSE(brews.IsFreeItemReadyToCollect());
  EXPECT_EQ(refreshes, 0);

  clock.Set(DateTime(2024, 3, 14));
  EXPECT_TRUE(brews.IsFreeItemReadyToCollect());
  EXPECT_TRUE(brews.IsFreeItemReadyToCollect());
  // Two questions raise one refresh: the first resets the count and moves nextRefresh to the 15th,
  // so the second finds nothing due.
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(brews.GetFreeDailyItemData()->nextRefresh, ToTimestamp(DateTime(2024, 3, 15)));
}

TEST_F(FreeDailyItemTest, TheSecondTakingNeedsAWatchedAdvertAndNothingMoreIsTaken) {
  At(10, 0);
  DailyBrews& brews = Start({0});
  const int64_t gold = Me().Gold();
  Collect();
  ads.isAdReady = true;
  // The free taking gives 100, the stopped advert 0 and the watched one 100, hence 200 in all.
  ads.result = AdsResult::VideoStopped;
  Collect();
  EXPECT_EQ(brews.GetFreeDailyItemData()->timesCollected, 1) << "a stopped advert pays nothing";
  ads.result = AdsResult::RewardPlayer;
  Collect();
  EXPECT_EQ(Me().Gold(), gold + 200);
  EXPECT_FALSE(brews.IsFreeOrAdItemReadyToCollect());
  Collect();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(FreeDailyItemViewModel::ALREADY_COLLECTED)));
  EXPECT_EQ(Me().Gold(), gold + 200);
}

TEST_F(FreeDailyItemTest, ATapWhileItsAdvertIsOnIsLeftToThatAdvert) {
  At(10, 0);
  DailyBrews& brews = Start({0});
  const int64_t gold = Me().Gold();
  Collect();
  ads.isAdReady = true;
  // The fake now keeps the advert's callback in held instead of answering at once, so the second
  // tap comes while the first advert is still on.
  ads.holdAdverts = true;
  Collect();
  Collect();
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_EQ(ads.Count("ShowRewardedVideo"), 1);
  ads.held(AdsResult::RewardPlayer);
  AcceptRewards();
  EXPECT_EQ(Me().Gold(), gold + 200);
  EXPECT_EQ(brews.GetFreeDailyItemData()->timesCollected, 2);
}

// The button offered an advert that is no longer ready when it is tapped: nothing is taken, the button is drawn again,
// and no error is logged.
TEST_F(FreeDailyItemTest, ATapOnAnAdvertThatIsNoLongerReadyRedrawsTheButton) {
  At(10, 0);
  DailyBrews& brews = Start({0});
  const int64_t gold = Me().Gold();
  Collect();
  // The handler shares the counter by value because it stays registered on the fixture's view
  // model after this test's locals are gone. It is added after the first taking, so only the
  // second tap is counted.
  const auto redrawn = std::make_shared<int>(0);
  viewModel->OnRefreshRequired.Add([redrawn] { ++*redrawn; });
  ads.isAdReady = false;
  Collect();
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_EQ(*redrawn, 1);
  EXPECT_EQ(ads.Count("ShowRewardedVideo"), 0);
  EXPECT_EQ(Me().Gold(), gold + 100);
  EXPECT_EQ(brews.GetFreeDailyItemData()->timesCollected, 1);
}

TEST_F(FreeDailyItemTest, TheBaseDataChangesTheRewardOfTheSavedItemButNotItsCount) {
  At(10, 0);
  Start({0});
  Collect();
  DailyBrews& restarted = Start({0}, 300);
  EXPECT_EQ(restarted.GetFreeDailyItemData()->rewardAmountPerCollection, 300);
  EXPECT_EQ(restarted.GetFreeDailyItemData()->timesCollected, 1);
  // The restart must reuse the saved entry of this item type; a second entry would bring a fresh
  // count and another free taking.
  EXPECT_EQ(std::ranges::count_if(
                Me().Data().freeItemsData,
                [](const auto& item) { return item->freeDailyItemType == FreeDailyItemType::SeasonalBrewPacks; }),
            1);
}

}  // namespace
}  // namespace velmora
