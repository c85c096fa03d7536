#include <gtest/gtest.h>

#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/battle_type.h"
#include "game/battle/records/battle_data.h"
#include "game/heroes/character.h"
#include "support/shipped_game.h"

namespace velmora {
namespace {

class FirstBattleContentTest : public ShippedGame {};

// The record of the first battle names its orders by the shipped heroes' abilities, and each blow must fall as it
// assumes: the old guard's answers fell the level-one raiders, and Malgrath is left alone for his last orders, and
// vanishes.
TEST_F(FirstBattleContentTest, TheOldGuardPlaysTheWholeRecordOfTheFirstBattleAndWins) {
  StartNewGame();
  const auto info = MakeRef<BattleInfo>(BattleData::FirstBattle(), nullptr, BattleType::Tutorial);
  Battle engine;
  engine.PrepareForQuickBattle(info);
  int32_t aloneFrom = -1;
  int32_t lastStanding = 0;
  for (int step = 0; step < 40 && !engine.RunQuickBattleAction(); ++step) {
    if (aloneFrom >= 0 || engine.EnemyPlayer().heroes.size() != 1) continue;
    aloneFrom = info->data->actionsIndex;
    lastStanding = engine.EnemyPlayer().heroes.front()->BaseId();
  }
  EXPECT_EQ(info->result, BattleInfoResult::Victory);
  EXPECT_FALSE(info->replayIssueFound);
  EXPECT_EQ(aloneFrom, 7);
  EXPECT_EQ(lastStanding, 900);
}

}  // namespace
}  // namespace velmora
