#include <benchmark/benchmark.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include "core/random/game_random.h"
#include "game/backend/contract/server_contract.h"
#include "game/battle/ai/ai_strategy_player.h"
#include "game/data/heroes/character_data.h"
#include "server/functions/battle_verdicts.h"
#include "server/requests/arguments.h"
#include "support/battle_test.h"

namespace velmora {

namespace {

// Full parties drawn from every kind of hero, the same ones on every run.
class Battlefield : public BattleTest {
 public:
  Battlefield() { SetUp(); }

  Ref<BattleInfo> NextBattle() {
    GameRandom::Seed(seed++ % 100);
    return RandomBattle(kinds, 5);
  }

  using BattleTest::FightQuickly;

 private:
  void TestBody() override {}

  const Ids kinds = DefineMotleyKinds();
  int seed = 0;
};

// Five against five, with the computer on both sides. Budget: 10 ms.
void QuickBattle(benchmark::State& state) {
  Battlefield field;
  size_t orders = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const Ref<BattleInfo> info = field.NextBattle();
    state.ResumeTiming();
    Battlefield::FightQuickly(info);
    orders += info->recordedActions.size();
  }
  state.counters["orders"] = benchmark::Counter(static_cast<double>(orders), benchmark::Counter::kAvgIterations);
}
BENCHMARK(QuickBattle)->Unit(benchmark::kMillisecond)->Iterations(100);

// Every decision of those battles, in processor time. Budget for the slowest: 2 ms.
void ComputerDecision(benchmark::State& state) {
  Battlefield field;
  double slowestMs = 0;
  for (auto _ : state) {
    Battle battle;
    battle.PrepareForQuickBattle(field.NextBattle());
    battle.onHeroReadyToAct.Add([&](const BattleEventArgs& turn) {
      const std::clock_t start = std::clock();
      benchmark::DoNotOptimize(AIStrategyPlayer(*turn.player, battle).GetNewPlayerActionsForHero(turn.hero));
      slowestMs = std::max(slowestMs, 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    });
    while (!battle.RunQuickBattleAction()) {
    }
  }
  state.counters["slowest_ms"] = slowestMs;
}
BENCHMARK(ComputerDecision)->Unit(benchmark::kMillisecond)->Iterations(100);

// The server's check of a reported win: a battle of five against five, fought on the device, is fought again from its
// record, as `dedovo-battle-end` does, against the heroes that the server holds and the dice that it gave the battle.
// Budget: 5 ms.
void ServerReplay(benchmark::State& state) {
  Battlefield field;
  size_t orders = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const Ref<BattleInfo> info = field.NextBattle();
    const auto held = [](const Player& side) {
      server::HeldSide heroes;
      heroes.heroes.emplace();
      for (const Ref<Character>& hero : side.Party()) heroes.heroes->push_back(MakeRef<CharacterData>(*hero->Data()));
      return heroes;
    };
    const server::HeldSide attacker = held(*info->localPlayer);
    const server::HeldSide defender = held(*info->enemyPlayer);
    const int64_t seed = static_cast<int64_t>(orders) + 1;
    info->RollServerDice(seed);
    Battlefield::FightQuickly(info);
    namespace Params = ServerContract::Params::Battles;
    const Json params = {{Params::RECORD, info->GetReplayData()->LeanText()}, {Params::SEED, seed}};
    state.ResumeTiming();
    const BattleInfoResult replayed = server::WorkOutBattle(server::Arguments(params), attacker, defender, seed);
    if (replayed != info->result) state.SkipWithError("The replay ended otherwise than the battle");
    orders += info->recordedActions.size();
  }
  state.counters["orders"] = benchmark::Counter(static_cast<double>(orders), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ServerReplay)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

}  // namespace velmora
