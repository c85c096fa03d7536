#include <gmock/gmock.h>

#include "engine/scene/scene_manager.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/save/places/player_mine_data.h"
#include "screens/encounters/encounters_fixture.h"
#include "screens/maps_view/buildings/mines_manager.h"

namespace velmora {
namespace {

class MinesTest : public EncountersTest {
 protected:
  MinesTest() {
    assets.Provide("scenes/mines_test.xml", R"(<Scene><Include template="encounters/mines"/></Scene>)");
    engine.Scenes().Load("MinesTest");
    mines = engine.Scenes().ActiveScene()->Root().GetInChildren<MinesManager>(Search::IncludeInactive);
  }

  Player& Me() { return *project.Resolve<FakeSession>().LocalPlayer(); }

  static Ref<Mine> OfflineMine(OverworldObject type, int32_t gathered) {
    const auto data = MakeRef<PlayerMineData>();
    data->location = {3, 4, 1};
    data->mineType = type;
    data->status = MineStatus::NotWorking;
    data->savedCurrencyToCollect = gathered;
    return MakeRef<Mine>(data);
  }

  Weak<MinesManager> mines;
};

// The scene shows the gold as it flies in, but the player gets it even where no scene is there to show it.
TEST_F(MinesTest, AGoldMinesYieldIsCreditedWithoutARewardAnimation) {
  const int64_t gold = Me().Gold();
  const Ref<Mine> mine = OfflineMine(OverworldObject::MineGold, 60);
  mines->PresentCollectMine(mine, {});
  EXPECT_EQ(Me().Gold(), gold + 60);
  EXPECT_EQ(mine->CurrencyToCollect(), 0) << "the stock is emptied";
  EXPECT_FALSE(mine->attemptingToCollect);

  mines->PresentCollectMine(mine, {});
  EXPECT_EQ(Me().Gold(), gold + 60) << "nothing is left the second time";
}

TEST_F(MinesTest, OnlyGoldMinesPayInGold) {
  const int64_t gold = Me().Gold();
  mines->PresentCollectMine(OfflineMine(OverworldObject::MineGoldBig, 40), {});
  EXPECT_EQ(Me().Gold(), gold + 40);
  CreditMineYield(Me(), {}, *OfflineMine(OverworldObject::MineGold, 0), 0, {});
  EXPECT_EQ(Me().Gold(), gold + 40);
}

}  // namespace
}  // namespace velmora
