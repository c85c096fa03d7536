#include "game/party/army_works.h"

#include "game/data/consts/tile_consts.h"
#include "game/data/economy/mines_static_data.h"
#include "game/heroes/character.h"
#include "game/progress/mines/mine.h"
#include "game/session/i_game_flow.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

namespace Mines = GameConsts::Tiles::Mines;

class ArmyWorksTest : public HeroTest {
 protected:
  ArmyWorksTest() {
    for (const OverworldLocation& at : Mines::MINES_PANEL_ORDER) {
      StaticData().minesStaticData->datas.push_back(MakeRef<MineStaticData>(at, 1, OverworldObject::MineGold));
    }
    StartNewGame();
  }

  Ref<Mine> Own(const OverworldLocation& at, const std::string& owner = {}) {
    const Ref<Mine> mine = LocalPlayer().GetOrCreatePlayerMine(at);
    mine->SetOwner(owner.empty() ? Get<IGameFlow>().UserId() : owner, false);
    mine->SetStatus(MineStatus::Working);
    return mine;
  }
  Ref<Character> GuardOf(const Ref<Mine>& mine) {
    const Ref<Character> guard = Recruit(HeroBuilder());
    LocalPlayer().UpdateCharacterInfo(guard, 0, CharacterWorldStatus::Mining, mine->Location());
    return guard;
  }
  static std::vector<OverworldLocation> Locations(const std::vector<Ref<Mine>>& mines) {
    std::vector<OverworldLocation> at;
    for (const Ref<Mine>& mine : mines) at.push_back(mine->Location());
    return at;
  }
};

// Owned in the reverse of the known order, the mines come in that order; a tab of one map shows that map's alone, and
// a mine taken by someone else is shown nowhere, its guard sent back to the reserves by the tab of its map alone.
TEST_F(ArmyWorksTest, TheShownMinesComeInTheKnownOrderOnTheirMapsAndALostMinesGuardGoesBackToTheReserves) {
  const Ref<Mine> last = Own(Mines::MINE_LOCATION_GE1);
  const Ref<Mine> second = Own(Mines::MINE_LOCATION_E2);
  const Ref<Mine> first = Own(Mines::MINE_LOCATION_E1);
  const Ref<Character> guard = GuardOf(second);
  second->SetOwner("someone else", false);

  EXPECT_EQ(Locations(ArmyWorks::ShownMines(LocalPlayer(), {Mines::MINE_LOCATION_E1.mapID})),
            (std::vector<OverworldLocation>{first->Location(), last->Location()}));
  EXPECT_EQ(guard->Status(), CharacterWorldStatus::Mining) << "a tab of other maps leaves the guard alone";
  EXPECT_FALSE(ArmyWorks::HasShownMine(LocalPlayer(), {Mines::MINE_LOCATION_E2.mapID}));

  EXPECT_EQ(Locations(ArmyWorks::ShownMines(LocalPlayer(), {})),
            (std::vector<OverworldLocation>{first->Location(), last->Location()}));
  EXPECT_EQ(guard->Status(), CharacterWorldStatus::Reserves);
}

TEST_F(ArmyWorksTest, AHeroWorksAtAMineOrAnExpeditionOnlyAtItsOwnPlace) {
  const Ref<Mine> mine = Own(Mines::MINE_LOCATION_E1);
  const Ref<Character> guard = GuardOf(mine);
  const struct {
    CharacterWorldStatus status;
    OverworldLocation at;
    bool works;
  } cases[] = {
      {CharacterWorldStatus::Mining, Mines::MINE_LOCATION_E1, true},
      {CharacterWorldStatus::Mining, Mines::MINE_LOCATION_E2, false},
      {CharacterWorldStatus::Exploring, Mines::MINE_LOCATION_E1, false},
      {CharacterWorldStatus::Reserves, Mines::MINE_LOCATION_E1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at.ToString());
    EXPECT_EQ(ArmyWorks::WorksAt(*guard, c.status, c.at), c.works);
  }
  // The other works have no place: a hero of the reserves is in them wherever the panel stands.
  const Ref<Character> reserve = Recruit(HeroBuilder());
  LocalPlayer().AddCharacterToReserves(reserve);
  ASSERT_EQ(reserve->Status(), CharacterWorldStatus::Reserves);
  EXPECT_TRUE(ArmyWorks::WorksAt(*reserve, CharacterWorldStatus::Reserves, Mines::MINE_LOCATION_E2));
}

}  // namespace
}  // namespace velmora
