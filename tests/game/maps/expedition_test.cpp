/*
 * Checks how a party sent on an expedition gains progress with time, also while the game is
 * closed, and how its yield is collected. Send puts one hero on the expedition, Pass moves the
 * test's clock, and a refresh, a party change or a reload of the session turns the elapsed time
 * into progress. The tests then read the expedition, the saved progress or the scheduled
 * notification. Time has to pass after Send to count.
 */
#include "game/maps/expeditions/expedition.h"

#include <limits>

#include "core/signals/signal_bus.h"
#include "core/time/timestamps.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/places/expedition_data_object.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/expeditions/expedition_collection.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/rewards/records/expedition_artifact_data_object.h"
#include "game/save/places/player_expedition_progress.h"
#include "game/save/player_data.h"
#include "support/campaign_test.h"
#include "support/fakes/fake_device_notifications_helper.h"

namespace velmora {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Serves as expedition id and as map location, and appears as the text "6" in the notification's
// key.
constexpr int32_t MAP_ID = 6;

// Sets up a single expedition and a single kind of hero, so the expected yields depend on little
// else.
class ExpeditionTest : public CampaignTest {
 protected:
  ExpeditionTest() {
    // Members with initialisers are ready before the constructor's body runs, so data is set here
    // although it is declared at the end of the class. The reference is shared, so a test can
    // still change the expedition through it.
    StaticData().expeditionDataObject->expeditionsData = {data};
    StaticData().expeditionArtifactDataObject->expeditionArtifactWeightAndLevelRanges = {{0, {1, 1}, {1, 100}}};
  }

  ExpeditionManager& Manager() { return Me().GetExpeditionManager(); }
  // Looked up afresh on each call, so tests can go on using it after a reload. The expedition has
  // to exist, since the result is dereferenced unchecked.
  Expedition& Trip() { return *Manager().GetExpedition(MAP_ID); }

  // Sends one level 1 hero. He joins the player before his status is set to exploring, and the
  // party change is announced last, when his location is already known.
  Ref<Character> Send() {
    Manager().RefreshExpeditions();
    const auto hero = MakeRef<Character>(heroId, 1);
    Me().AddCharacterToPlayer(hero);
    Me().UpdateCharacterInfo(hero, 0, CharacterWorldStatus::Exploring, OverworldLocation(MAP_ID));
    Me().NotifyPartyUpdated();
    return hero;
  }

  // Needs a saved entry for this expedition, as the search result is dereferenced at once.
  PlayerExpeditionProgress& Saved() {
    return *Find(Me().Data().expeditionProgress, [](const auto& each) { return each->expeditionId == MAP_ID; });
  }

  void Pass(double seconds) { clock.Advance(TimeSpan::FromSeconds(seconds)); }

  const int32_t heroId = Kind({Skill::SLASH}).id;
  Ref<ExpeditionData> data = MakeRef<ExpeditionData>(ExpeditionData{"Woods", MAP_ID, 1, 1, 0.01f, 5, {}, {}, 0});
};

TEST(ExpeditionFormulas, FollowTheLevel) {
  struct Row {
    int32_t level, requirement, power, gold, sacks;
  };
  // Levels 1, 50 and 100 pin both ends and the middle of the formulas. The first row's 40340, 149
  // and 4 return in the tests below as the progress needed and the yield.
  for (const Row& row : {Row{1, 40340, 250, 149, 4}, Row{50, 57000, 619, 2550, 17}, Row{100, 74000, 1223, 5000, 30}}) {
    EXPECT_EQ(Expedition::ProgressNeededPerArea(row.level, 1), row.requirement);
    EXPECT_EQ(Expedition::PowerRequirementPerArea(row.level, 1), row.power);
    EXPECT_EQ(Expedition::RewardsPerArea(row.level, 1).gold, row.gold);
    EXPECT_EQ(Expedition::RewardsPerArea(row.level, 1).experienceSacks, row.sacks);
  }
  EXPECT_EQ(Expedition::PartySizePerArea(1, 50), 3);
}

TEST_F(ExpeditionTest, HeroesExploreWhileTheGameIsClosedAndStartOverAfterCollecting) {
  Pass(5000);
  Send();
  EXPECT_EQ(Trip().ExploreProgress(), 0) << "the time before they set out does not count";
  const int32_t duration = Trip().SecondsToEnd();
  // The remaining time is the progress needed divided by the rate; one second is allowed for
  // rounding.
  EXPECT_NEAR(duration, 40340 / Trip().CurrProgressPerSec(), 1);
  EXPECT_EQ((Get<FakeDeviceNotificationsHelper>().scheduled[{"ln_expedition", "6"}].text),
            "Woods expedition complete, my lord.");

  // Three times the needed duration, yet the yield below is given once: surplus time is not stored
  // up for a second round.
  Pass(duration * 3);
  Get<FakeSession>().Reload();
  Manager().UnlockExpeditionById(MAP_ID, Get<IProjectContextSignalBus>());
  Manager().RefreshExpeditions();
  EXPECT_TRUE(Manager().HasCompletedExpeditions());
  EXPECT_THAT(Select(Trip().CollectAutoExplore(), &PlayerReward::amount), ElementsAre(149, 4));
  EXPECT_EQ(Trip().SecondsToEnd(), duration);
  // No time has passed since the first collection, so there is nothing to give.
  EXPECT_THAT(Trip().CollectAutoExplore(), IsEmpty());
}

TEST_F(ExpeditionTest, AReopenedGameCreditsTheTimeAwayBeforeAnyoneLooks) {
  Send();
  const int32_t duration = Trip().SecondsToEnd();

  // Half way: the countdown goes on from where the party has got to, not from the start.
  Pass(duration / 2.0);
  // No refresh is called after this; the reload alone must credit the time.
  Get<FakeSession>().Reload();
  // Half of 40340 is 20170; the margin of 10 covers the fractions of a second and of progress.
  EXPECT_NEAR(Trip().ExploreProgress(), 40340 / 2, 10);
  // The saved time moves on together with the progress. If it stayed behind, the same stretch
  // would be credited again at the next refresh.
  EXPECT_EQ(Saved().lastUpdateTime, ToTimestamp(clock.Now()));
  EXPECT_NEAR(Trip().SecondsToEnd(), duration / 2.0, 2);
  EXPECT_FALSE(Trip().HasFinishedExploring());

  // Long after its end it is complete, and its yield waits for the player.
  Pass(duration * 3.0);
  Get<FakeSession>().Reload();
  Manager().UnlockExpeditionById(MAP_ID, Get<IProjectContextSignalBus>());
  EXPECT_TRUE(Trip().DidCompleteExplore());
  EXPECT_EQ(Trip().SecondsToEnd(), 0);
  EXPECT_TRUE(Manager().HasCompletedExpeditions());
  EXPECT_THAT(Select(Trip().CollectAutoExplore(), &PlayerReward::amount), ElementsAre(149, 4));
}

TEST_F(ExpeditionTest, ACollectionFromItsBuildingGivesTheMergedYieldOnceAndLeavesTheViewAsItWas) {
  Send();
  const int32_t duration = Trip().SecondsToEnd();
  Pass(duration * 2.0);
  auto& contexts = Get<IPlayerViewingContextManager>();
  // A copy taken before collecting, so that it can be compared with the context afterwards.
  const PlayerViewingContext before = contexts.CurrentContext();
  const OverworldLocation location(MAP_ID);

  EXPECT_THAT(Select(ExpeditionCollection::Collect(Me(), Trip(), location, contexts), &PlayerReward::amount),
              ElementsAre(149, 4));
  EXPECT_EQ(contexts.CurrentContext(), before) << "the expedition's view is let go of";
  EXPECT_EQ(Trip().SecondsToEnd(), duration) << "the party sets out again at once";
  EXPECT_THAT(ExpeditionCollection::Collect(Me(), Trip(), location, contexts), IsEmpty());
  // The view must also be restored when there was nothing to collect.
  EXPECT_EQ(contexts.CurrentContext(), before);
}

TEST_F(ExpeditionTest, ASavedProgressAtTheTopOfItsRangeStaysComplete) {
  Send();
  // Writes the largest int32_t straight into the saved record.
  for (const auto& saved : Me().Data().expeditionProgress)
    if (saved->expeditionId == MAP_ID) saved->exploreProgress = std::numeric_limits<int32_t>::max();
  // Gives the refresh some progress to add. A plain sum in int32_t would overflow, so the value
  // has to stay at its top.
  Pass(100);

  Trip().RefreshAutoExplore();

  EXPECT_EQ(Trip().ExploreProgress(), std::numeric_limits<int32_t>::max());
  EXPECT_TRUE(Trip().DidCompleteExplore());
}

TEST_F(ExpeditionTest, APartyThatLeavesIsCreditedForItsTimeAndNoMore) {
  const Ref<Character> hero = Send();
  // Read while the hero is still exploring, as the expected progress below is built from this
  // rate.
  const float rate = Trip().CurrProgressPerSec();
  ASSERT_GT(rate, 0);
  Pass(1000);
  Me().AddCharacterToReserves(hero);
  // Leaving settles the first 1000 seconds at the old rate. The second 1000 pass without a party,
  // so the total is 1000 times the rate and not 2000 times.
  Me().NotifyPartyUpdated();
  Pass(1000);
  Trip().RefreshAutoExplore();
  EXPECT_NEAR(Trip().ExploreProgress(), 1000 * rate, 1);
  // With nobody exploring there is no end to forecast, and the notification planned for it is
  // withdrawn.
  EXPECT_EQ(Trip().ProgressEndTime(), 0);
  EXPECT_FALSE(Get<FakeDeviceNotificationsHelper>().scheduled.contains({"ln_expedition", "6"}));
}

TEST_F(ExpeditionTest, ABoostEndsOnTheWayButNotInTheForecast) {
  const Ref<Character> hero = Send();
  hero->Data()->boostType = 1;
  hero->Data()->boostEndTime = ToTimestamp(clock.Now().AddSeconds(100));
  // Changing the level works out the end time anew, which looks beyond the end of the boost. That
  // forecast must not strip the hero of a boost that still has 100 seconds to run.
  Trip().SetAutoExploreLevel(2);
  EXPECT_EQ(hero->Data()->boostType, 1);
  EXPECT_EQ(Manager().AutoExploreLevelSum(), 1);
  // Past the boost's end at 100 seconds, so this refresh does clear it.
  Pass(200);
  Trip().RefreshAutoExplore();
  EXPECT_EQ(hero->Data()->boostType, 0);
}

TEST_F(ExpeditionTest, AWeakPartyMakesNoProgress) {
  // Raised before the party sets out, through the record that the static data shares.
  data->powerReqLevel = 100;
  Send();
  Pass(1000);
  Trip().RefreshAutoExplore();
  EXPECT_EQ(Trip().ExploreProgress(), 0);
}

}  // namespace

}  // namespace velmora
