/*
 * Tests the view models behind the arena's screens, from plain data where that is enough and with
 * an online player where they read the save, the clock or the server. The first tests cover tiers:
 * which one a score stands in, and how a change of score is split into steps between them. The
 * next cover the battle list, which reports whether its cards changed and maps filtered rows back
 * to cards. The last cover times that must hold across refreshes, and the party posted for
 * defence.
 */
#include "core/build_info.h"
#include "core/time/timestamps.h"
#include "game/arena/dedovo/battle_list_view_model.h"
#include "game/arena/dedovo/ded_ovo_progress_data.h"
#include "game/arena/dedovo/ded_ovo_screen_view_model.h"
#include "game/arena/dedovo/defense_tab_view_model.h"
#include "game/arena/dedovo/refresh_container_view_model.h"
#include "game/arena/dedovo/tier_config.h"
#include "game/arena/dedovo/tier_progress_view_model.h"
#include "game/arena/dedovo/tiers_tab_view_model.h"
#include "game/arena/dedovo/vam_score_change_view_model.h"
#include "game/backend/gateway/error_codes.h"
#include "game/data/enums/character_world_status.h"
#include "game/player/economy/top_panel_currency.h"
#include "game/save/player_data.h"
#include "support/online_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Change = VamScoreChangeViewModel::TierScoreChange;
using enum TierType;

// Ids count from 1 in the order given, so an expected id names a tier by its place. The steps must
// be listed by rising minimum score.
std::vector<TierModel> Tiers(std::vector<std::pair<TierType, int32_t>> steps) {
  std::vector<TierModel> tiers;
  for (const auto& [type, minScore] : steps) {
    TierModel& tier = tiers.emplace_back();
    tier.id = static_cast<int32_t>(tiers.size());
    tier.type = type;
    tier.minScore = minScore;
  }
  return tiers;
}

TEST(DedOvoTiers, TheCurrentTierIsTheLastReachedAndTheNextTheFirstAbove) {
  const auto tiers = Tiers({{Bronze1, 0}, {Bronze2, 100}, {Bronze3, 200}});
  // Each case is a score and the ids of the current and next tier. A score on a threshold has
  // reached it, so 100 gives tier 2. Past the last threshold the next tier is the current one, and
  // below the first, at -5, both are the first tier.
  const std::vector<std::tuple<int64_t, int32_t, int32_t>> cases = {
      {150, 2, 3}, {100, 2, 3}, {250, 3, 3}, {-5, 1, 1}, {99, 1, 2}};
  for (const auto& [score, current, next] : cases) {
    const auto found = TierProgressViewModel::GetPlayerTiers(tiers, score);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->current.id, current) << score;
    EXPECT_EQ(found->next.id, next) << score;
  }
  // A cycle that ended while the player fought leaves no tiers, and so no current tier.
  EXPECT_FALSE(TierProgressViewModel::GetPlayerTiers({}, 100));
}

TEST(DedOvoTiers, AScoreChangeIsSplitAtEachThresholdItCrosses) {
  const auto tiers = Tiers({{Bronze1, 0}, {Bronze2, 100}, {Bronze3, 200}});
  constexpr int32_t TOP = VamScoreChangeViewModel::NO_UPPER_BOUND;
  // Each case is the starting score, its change, the expected steps and their sum. A step holds
  // the tier, its lower and upper bound, and the score at its start and end. 150 + 80 goes 150 to
  // 200 in Bronze2, then 200 to 230 in Bronze3, and 50 + 30 = 80. A loss runs through the tiers
  // the other way, from the higher to the lower.
  const std::vector<std::tuple<int32_t, int32_t, std::vector<Change>, int32_t>> cases = {
      {150, 80, {{Bronze2, 100, 200, 150, 200}, {Bronze3, 200, TOP, 200, 230}}, 80},
      {230, -80, {{Bronze3, 200, TOP, 230, 200}, {Bronze2, 100, 200, 200, 150}}, -80},
      // On a threshold the tier below gives a step of no length.
      {100, 20, {{Bronze1, 0, 100, 100, 100}, {Bronze2, 100, 200, 100, 120}}, 20},
      {150, 0, {{Bronze2, 100, 200, 150, 150}}, 0},
      {200, -20, {{Bronze3, 200, TOP, 200, 200}, {Bronze2, 100, 200, 200, 180}}, -20},
  };
  for (const auto& [score, delta, steps, sum] : cases) {
    const VamScoreChangeViewModel change(tiers, score, delta);
    EXPECT_EQ(change.ScoreChanges(), steps) << score << " " << delta;
    EXPECT_EQ(change.ScoreDeltaSum(), sum);
  }
  EXPECT_EQ(VamScoreChangeViewModel(tiers, 150, 80).ScoreChanges()[1].ToString(),
            "TierScoreChange(Bronze3, 200, 2147483647, 200, 230)");
  EXPECT_THAT(VamScoreChangeViewModel({}, 100, 20).ScoreChanges(), IsEmpty());
  // The sum is taken over the steps, so without tiers it is 0 although the change was 20.
  EXPECT_EQ(VamScoreChangeViewModel({}, 100, 20).ScoreDeltaSum(), 0);
}

TEST(DedOvoTiers, ATierWithoutALookIsLoggedAndTheFirstOfTwoLooksWins) {
  DedOvoTierConfigProvider provider({{Silver1, Color::RED, "a", 1, "s"}, {Silver1, Color::BLUE, "b", 2, "s"}});
  EXPECT_EQ(provider.TierConfigByType(Silver1)->Icon(), "a");
  // The missing look is reported on stderr, which is captured and dropped here to keep it out of
  // the test's output.
  testing::internal::CaptureStderr();
  EXPECT_EQ(provider.TierConfigByType(Gold2), nullptr);
  testing::internal::GetCapturedStderr();
  // A provider built without a list still has looks of its own.
  EXPECT_EQ(DedOvoTierConfigProvider().TierConfigByType(Platinum)->StarsCount(), 3);
}

BattleCardModel Card(int64_t id, BattleResult result, bool isAttack = true) {
  BattleCardModel card;
  card.potentialBattleId = id;
  card.battleResult = result;
  card.isAttack = isAttack;
  return card;
}

TEST(DedOvoBattleList, TheSameCardsKeepTheListAndALossShowsAsNotFought) {
  BattleListViewModel list;
  const std::vector cards = {Card(1, BattleResult::None), Card(2, BattleResult::Win), Card(3, BattleResult::None)};
  // Returns the number of cards shown, or -1 when the same cards are given again and the list can
  // stay as it is. An empty list gives 0 each time, never -1.
  EXPECT_EQ(list.InitForAttack(cards), 3);
  EXPECT_EQ(list.InitForAttack(cards), -1);
  EXPECT_EQ(list.InitForAttack({}), 0);
  EXPECT_EQ(list.InitForAttack({}), 0);

  const std::vector lost = {Card(1, BattleResult::Lose)};
  // The loss is stored as None, so the same cards given again differ from what the list holds and
  // it is filled anew: 1, not -1.
  EXPECT_EQ(list.InitForAttack(lost), 1);
  EXPECT_EQ(list.Items()[0].battleResult, BattleResult::None);
  EXPECT_EQ(list.InitForAttack(lost), 1);

  // Cards are found by potentialBattleId. An unknown id, as 9 here, changes nothing and gives
  // false.
  EXPECT_TRUE(list.UpdateCard(Card(1, BattleResult::Win)));
  EXPECT_EQ(list.Items()[0].battleResult, BattleResult::Win);
  EXPECT_FALSE(list.UpdateCard(Card(9, BattleResult::Win)));
}

TEST(DedOvoBattleList, AFilterMapsEachRowToItsCard) {
  BattleListViewModel list;
  std::vector<BattleLogModel> logs;
  // Ids follow the size of the list before each insertion, so logs 0, 1 and 2 are an attack, a
  // defence and an attack.
  for (const bool isAttack : {true, false, true}) {
    logs.emplace_back(static_cast<int64_t>(logs.size()),
                      Card(static_cast<int64_t>(logs.size()), BattleResult::None, isAttack), BattleResult::Win);
  }
  EXPECT_EQ(list.InitForBattleLog(logs, BattleListFilter::Attack), 2);
  EXPECT_TRUE(list.IsLog());
  // The attacks are logs 0 and 2, so row 1 stands for log 2. A row outside the filtered list gives
  // -1, whether negative or past the end.
  EXPECT_EQ(list.GetFilteredItemInternalIndex(1), 2);
  EXPECT_EQ(list.GetFilteredItemInternalIndex(0), 0);
  EXPECT_EQ(list.GetFilteredItemInternalIndex(2), -1);
  EXPECT_EQ(list.GetFilteredItemInternalIndex(-1), -1);
  // Changing the filter rebuilds the mapping: row 0 now stands for log 1, and row 1, valid a
  // moment ago, is out of range.
  EXPECT_EQ(list.ApplyFilter(BattleListFilter::Defenses), 1);
  EXPECT_EQ(list.GetFilteredItemInternalIndex(0), 1);
  EXPECT_EQ(list.GetFilteredItemInternalIndex(1), -1);
  EXPECT_EQ(list.ApplyFilter(BattleListFilter::None), 3);
  // Each log shows the battle from the player's side: a defence won by the attacker is the player's loss.
  EXPECT_EQ(list.Items()[1].battleResult, BattleResult::Lose);
}

class DedOvoViewModelsTest : public OnlineTest, public Tracked {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    GoOnline();
  }

  // Refers to the player's own progress, so what a test writes here is what the view models read.
  DedOvoProgressData& Progress() { return *Me().Data().dedOvoProgressData; }
};

TEST_F(DedOvoViewModelsTest, TheFreeRefreshComesAQuarterOfAnHourAfterTheLast) {
  const auto refresh = container.Create<RefreshContainerViewModel>();
  // Sets the last refresh to the given number of seconds ago, in milliseconds, where a negative
  // number puts it in the future.
  const auto since = [&](double seconds) {
    Progress().lastRefreshTimestamp = ToTimestamp(clock.Now()) - static_cast<int64_t>(seconds * 1000);
    return refresh->GetSecondsUntilNextRefresh();
  };
  // The expected values follow from elapsed time cut to whole seconds toward zero. 899.9 counts as
  // 899 and leaves 1, so the refresh is not offered early; 900.5 leaves 0; -10.5 counts as -10 and
  // leaves 910, where rounding down would give 911.
  EXPECT_EQ(since(899.9), 1);
  EXPECT_EQ(since(900.5), 0);
  EXPECT_EQ(since(-10.5), 910);
  EXPECT_TRUE(refresh->Refresh());
  EXPECT_EQ(Progress().lastRefreshTimestamp, ToRoundedTimestamp(clock.Now()));
  EXPECT_EQ(refresh->GetSecondsUntilNextRefresh(), 900);
}

TEST_F(DedOvoViewModelsTest, TheDefenceIsTheHeroesPostedInTheArena) {
  const Ref<Character> archer = Recruit(2);
  const auto defense = container.Create<DefenseTabViewModel>();
  EXPECT_THAT(defense->GetCurrentParty(), IsEmpty());
  // The view model already exists when the hero is posted, so the party has to be read afresh at
  // each call.
  archer->SetStatus(CharacterWorldStatus::DedOvoArena);
  EXPECT_THAT(defense->GetCurrentParty(), ElementsAre(archer));
}

TEST_F(DedOvoViewModelsTest, ADownTimeKeepsItsEndUntilItIsOver) {
  const auto screen = container.Create<DedOvoScreenViewModel>();
  screen->Initialize();
  std::vector<DateTime> ends;
  screen->OnDownTimeInProgress.Add(this, [&](DateTime end) { ends.push_back(end); });
  const auto noEvents = [&] {
    Server().Refuse("dedovo-event-initSession", "no cycle", ErrorCodes::DedOvo::NoEvents);
    Loop().Await(screen->RefreshFromBackend());
  };
  const DateTime start = clock.Now();
  noEvents();
  clock.Advance(TimeSpan::FromMinutes(10));
  noEvents();
  clock.Advance(TimeSpan::FromMinutes(6));
  noEvents();
  // Refusals come at minutes 0, 10 and 16. The first sets the end to minute 15, and the second,
  // still before it, repeats that end instead of pushing it back. The third comes after it and
  // starts a new quarter of an hour, to minute 31.
  EXPECT_THAT(ends, ElementsAre(start.AddSeconds(900), start.AddSeconds(900), clock.Now().AddSeconds(900)));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no cycle"), HasSubstr("no cycle"), HasSubstr("no cycle")));
  screen->Dispose();
}

}  // namespace
}  // namespace velmora
