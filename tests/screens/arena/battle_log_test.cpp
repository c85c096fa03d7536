/*
 * Drives the running game to the arena's battle log, checks the notice shown while it is empty,
 * then hands the list on screen a battle made here and checks what each filter leaves. The steps
 * build on one another: the attack filter at the end acts on the same single battle that the
 * defence filter has just shown.
 */
#include <gmock/gmock.h>

#include "engine/driver/driver.h"
#include "engine/driver/screen_reader.h"
#include "engine/scene/scene_object.h"
#include "game/arena/dedovo/battle_card_model.h"
#include "journeys/late_kingdom_test.h"
#include "screens/arena/dedovo/battle_cards.h"

namespace velmora {
namespace {

// The arena's log of battles, opened by the late player on the game's own server, who has fought none there yet.
class BattleLogTest : public InTheLateKingdom<> {
 protected:
  void OpenTheLog() {
    OpenTheKingdomAndCloseItsGreetings();
    driver.Tap("playModesButton");
    driver.Wait("\"Play Modes\"");
    driver.Tap("\"Arena\"");
    driver.Wait("\"Battle Log\"", 30);
    driver.Tap("\"Battle Log\"");
    driver.Run(1);
  }
};

TEST_F(BattleLogTest, ALogWithNoBattleOfTheKindShownSaysSoAndOneWithABattleShowsIt) {
  OpenTheLog();
  EXPECT_TRUE(driver.Sees("\"No battles yet\""));

  const std::vector<engine::Sighting> lists = engine::ScreenReader(driver.GetEngine()).Find("logList");
  // Stops the test here if the list was not found, since front() of an empty vector is undefined.
  ASSERT_FALSE(lists.empty());
  BattleListView& list = *lists.front().object->Get<BattleListView>();
  BattleCardModel defended;
  defended.potentialBattleId = 3;
  // This flag decides the filter: false puts the battle among the defences, so the attack filter
  // leaves nothing.
  defended.isAttack = false;
  defended.playerName = "<b>Bob</b> <i>Stone";
  list.InitForBattleLog({BattleLogModel(1, defended, BattleResult::Win)}, BattleListFilter::Defenses);
  driver.Run(0.5);
  EXPECT_FALSE(driver.Sees("\"No battles yet\"")) << "a defence is shown among the defences";
  EXPECT_TRUE(driver.Sees("\"<b>Bob</b> <i>Stone\"")) << "with its attacker's name as they wrote it";
  list.ApplyFilter(BattleListFilter::Attack);
  driver.Run(0.5);
  EXPECT_TRUE(driver.Sees("\"No battles yet\"")) << "and none among the attacks";
}

}  // namespace
}  // namespace velmora
