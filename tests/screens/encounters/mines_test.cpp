#include <gmock/gmock.h>

#include "engine/scene/scene_manager.h"
#include "game/data/enums/character_world_status.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/save/places/player_mine_data.h"
#include "screens/encounters/encounters_fixture.h"
#include "screens/maps_view/buildings/mines_manager.h"
#include "screens/party/i_party_mgmt_ui_controller.h"

namespace velmora {
namespace {

// The army screen, as far as a mine opens it.
struct Formation : IPartyMgmtUIController {
  Task<> Show(VoidPayload, ShowOptions) override { co_return; }
  void Dismiss() override {}
  Weak<PartyMgmtManager> GetPartyMgmtManager() const override { return {}; }
  bool IsLoaded() const override { return false; }
  Task<Weak<PartyMgmtManager>> Load(LoadingScreenMode) override { co_return Weak<PartyMgmtManager>{}; }
  void Hide() override {}
  void Refresh() override {}
  Task<> ShowFormation(bool) override { co_return; }
  void ShowFormation() override {}
  void ShowFormation(CharacterWorldStatus status) override { shown.push_back(status); }
  void ShowFormation(Ref<Character>, bool) override {}
  std::vector<CharacterWorldStatus> shown;
};

class MinesTest : public EncountersTest {
 protected:
  MinesTest() {
    project.BindReference<IPartyMgmtUIController>(formation);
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
  Formation formation;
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

// An offline mine is the player's to guard as soon as it is entered; the guards are picked on the army screen.
TEST_F(MinesTest, EnteringAnOfflineMineTakesItAndOpensTheGuardsFormation) {
  const Ref<Mine> mine = OfflineMine(OverworldObject::MineGold, 0);
  mine->SetOwner("", false);
  ASSERT_FALSE(mine->IsPlayerOwned());
  mines->PlayerEnteredMine(mine);
  Run();
  EXPECT_TRUE(mine->IsPlayerOwned());
  EXPECT_THAT(formation.shown, testing::ElementsAre(CharacterWorldStatus::Mining));

  mines->PlayerEnteredMine(mine);  // owned now, and short of guards
  Run();
  EXPECT_EQ(mine->Status(), MineStatus::NotWorking);
  EXPECT_EQ(formation.shown.size(), 2u);
}

}  // namespace
}  // namespace velmora
