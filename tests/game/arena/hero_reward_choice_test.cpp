#include "game/arena/leagues/hero_reward_choice.h"

#include <optional>
#include <vector>

#include "game/arena/arena_league.h"
#include "game/arena/arena_types.h"
#include "game/backend/i_leagues_backend.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/player/player_test.h"
#include "game/save/summons/featured_hero_event_dto.h"

namespace velmora {
namespace {

// The server's side of a choice, which answers when the test says.
struct ChoiceServer : ILeaguesBackend {
  // Apart from the two choices, every call here answers at once with false, nothing or an empty
  // list.
  void AddArenaMatch(Ref<ArenaMatch>) override {}
  Task<bool> AddMinesMatch(const ArenaLeague&, Ref<ArenaMatch>, const OverworldLocation&,
                           const std::optional<EnergyUsageLog>&) override {
    co_return false;
  }
  Task<Ref<ArenaMatch>> GetMatchBattleData(Ref<ArenaMessage>) override { co_return nullptr; }
  Task<Ref<ArenaExtendedPlayer>> GetRandomBattlePlayer(Ref<ArenaPlayer>) override { co_return nullptr; }
  Task<Ref<ArenaExtendedPlayer>> GetArenaExtendedPlayer(Ref<ArenaPlayer>) override { co_return nullptr; }
  Task<Ref<ArenaCycle>> GetLeagueCurrCycle(ArenaTypes) override { co_return nullptr; }
  Task<bool> IsCurrCycle(Ref<ArenaLeague>) override { co_return false; }
  Task<BackendResult<bool>> ValidateLeague(const ArenaLeague&) override { co_return false; }
  Task<BackendResult<Ref<ArenaLeagueData>>> JoinLeague(ArenaTypes) override { co_return Ref<ArenaLeagueData>{}; }
  Task<BackendResult<int32_t>> ChooseHeroReward(const LiveEvent&, int32_t heroId) override {
    asked.push_back(heroId);
    // Suspends until the test sets the answer. The hero is recorded before that, so the request
    // can be seen while the choice is still open.
    co_return co_await answer.GetTask();
  }
  Task<BackendResult<int32_t>> ChooseHeroReward(const ArenaLeague&, int32_t heroId) override {
    asked.push_back(heroId);
    co_return co_await answer.GetTask();
  }
  Task<std::optional<std::vector<Ref<LiveSaleData>>>> GetLiveSales() override { co_return std::nullopt; }
  Task<BackendResult<std::vector<FeaturedHeroEventDto>>> GetFeaturedHeroEvents() override {
    co_return std::vector<FeaturedHeroEventDto>{};
  }

  // Ends the open choice with an error in place of a hero id.
  void Refuse() {
    answer.SetResult(BackendResult<int32_t>(ErrorData{.message = "not now"}, ResultErrorReportMode::None));
  }

  std::vector<int32_t> asked;
  // Holds a single answer, so it is replaced before every further choice.
  TaskCompletionSource<BackendResult<int32_t>> answer;
};

using HeroRewardChoiceTest = PlayerTest;

// The league keeps the hero that the server confirms, only once it does, whoever waits for it by then.
TEST_F(HeroRewardChoiceTest, ALeagueKeepsTheHeroThatTheServerConfirms) {
  ChoiceServer server;
  const auto league = MakeRef<ArenaLeague>(ArenaTypes::ForestArena, Session().LocalPlayer());
  const int32_t before = league->ChosenHeroReward();
  const Task<bool> refused = HeroRewardChoice::Choose(server, league, 7);
  // The request goes out within the call to Choose itself, with no loop to run first.
  EXPECT_EQ(server.asked, std::vector<int32_t>{7});
  EXPECT_EQ(league->ChosenHeroReward(), before) << "nothing is kept before the server answers";
  server.Refuse();
  ASSERT_TRUE(refused.IsDone());
  EXPECT_FALSE(refused.Get());
  EXPECT_EQ(league->ChosenHeroReward(), before);

  // This must come before the next Choose, which takes its task from the source straight away;
  // replaced any later, the choice would be tied to the old answer.
  server.answer = {};
  const Task<bool> taken = HeroRewardChoice::Choose(server, league, 7);
  // Confirms 9 where 7 was asked for, so the test can tell which of the two is kept.
  server.answer.SetResult(9);
  ASSERT_TRUE(taken.IsDone());
  EXPECT_TRUE(taken.Get());
  EXPECT_EQ(league->ChosenHeroReward(), 9) << "the server's word, not the one asked";
}

TEST_F(HeroRewardChoiceTest, ALiveEventKeepsTheHeroThatTheServerConfirms) {
  ChoiceServer server;
  const auto event = MakeRef<LiveEvent>(MakeRef<LiveEventData>());
  const Task<bool> refused = HeroRewardChoice::Choose(server, event, 4);
  server.Refuse();
  EXPECT_FALSE(refused.Get());
  EXPECT_NE(event->ChosenHeroReward(), 4);

  server.answer = {};
  const Task<bool> taken = HeroRewardChoice::Choose(server, event, 4);
  server.answer.SetResult(4);
  EXPECT_TRUE(taken.Get());
  EXPECT_EQ(event->ChosenHeroReward(), 4);
}

}  // namespace
}  // namespace velmora
