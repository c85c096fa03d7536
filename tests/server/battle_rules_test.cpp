/*
 * Random armies of five are built from the supported hero kinds, fought to the end by the quick
 * battle engine, and the replay record is turned into text and back before its outcome is worked
 * out anew. That outcome must match the one first reached, and a record with its first order
 * altered must give none. Seeds that end in neither victory nor defeat are passed over.
 */
#include <gtest/gtest.h>

#include "core/build_paths.h"
#include "core/json/archive.h"
#include "core/random/game_random.h"
#include "core/random/random_picks.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/battle.h"
#include "game/battle/board/battle_hex_map.h"
#include "game/battle/records/replayed_outcome.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/player/player.h"
#include "server/content/battle_rules.h"

namespace velmora::server {
namespace {

// velmora-server, which runs outside any game, fights battles of the shipped heroes again to the end that the game
// reached with them.
TEST(BattleRulesTest, TheShippedRulesFightABattleOfTheShippedHeroesAgainToItsEnd) {
  // Built before the hero data is read and kept until the test ends, though no later line names
  // it.
  const BattleRules rules(BuildPaths::ContentDir());
  std::vector<int32_t> kinds;
  for (const auto& kind : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
    if (kind->IsSupported()) kinds.push_back(kind->id);
  }
  ASSERT_GT(kinds.size(), 10u);
  int replayed = 0;
  for (int64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    // Both armies are drawn after this, so their draws start from the loop's seed and not from
    // where the last battle left off.
    GameRandom::Seed(seed);
    const auto army = [&] {
      std::vector<int32_t> party(5);
      for (int32_t& kind : party) kind = RandomElement(kinds);
      return MakeRef<Player>(AutoBattleSystem::GenerateArmyCharacterData(party, GameRandom::NextIntInRange(1, 80),
                                                                         GameRandom::NextIntInRange(1, 6), 0),
                             false);
    };
    const Ref<Player> attacker = army();
    auto fought = MakeRef<BattleInfo>(attacker, army(), nullptr, BattleScenery::Woods);
    fought->data =
        MakeRef<BattleData>(1, BattleScenery::Woods, BattleHexMap::MAP_WIDTH, BattleHexMap::MAP_HEIGHT, true);
    fought->data->playerStartPositions = {{0, 8}, {1, 8}, {3, 8}, {5, 8}, {6, 8}};
    fought->data->enemyStartPositions = {{0, 0}, {1, 0}, {3, 0}, {5, 0}, {6, 0}};
    {
      Battle engine;
      engine.PrepareForQuickBattle(fought);
      while (!engine.RunQuickBattleAction()) {
      }
    }
    if (fought->result != BattleInfoResult::Victory && fought->result != BattleInfoResult::Defeat) continue;
    const auto record = FromJson<BattleData>(fought->GetReplayData()->LeanText());
    ASSERT_TRUE(record);
    const Expected<BattleInfoResult> outcome = ReplayedOutcome(*record);
    ASSERT_TRUE(outcome) << outcome.Error();
    EXPECT_EQ(*outcome, fought->result);
    // The first order claimed for a hero of the other side, or for another hero of the same one.
    BattleData claimed = *record;
    claimed.actions[0].isPlayerHero = !claimed.actions[0].isPlayerHero;
    EXPECT_FALSE(ReplayedOutcome(claimed));
    // Copied afresh, so that the changed side does not carry over and the hero index alone is
    // wrong.
    claimed = *record;
    // The remainder keeps the index within the party of five: 4 becomes 0, and 2 becomes 3.
    claimed.actions[0].heroIndex = (claimed.actions[0].heroIndex + 1) % 5;
    EXPECT_FALSE(ReplayedOutcome(claimed));
    ++replayed;
  }
  // At least seven of the twelve seeds must get through every check, so skipped battles cannot let
  // the test pass with little compared.
  EXPECT_GT(replayed, 6);
}

}  // namespace
}  // namespace velmora::server
