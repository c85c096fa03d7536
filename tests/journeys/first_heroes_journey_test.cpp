#include <gmock/gmock.h>

#include <string>
#include <tuple>

#include "game/battle/battle_info.h"
#include "game/battle/board/battle_hex.h"
#include "game/battle/board/battle_hex_map.h"
#include "journeys/battle_journey.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/map/tile_visuals.h"

namespace velmora {
namespace {

// A hero that a new player may choose first, on a new game with these dice.
class FirstHeroJourney : public BattleJourney, public testing::WithParamInterface<std::tuple<std::string, int64_t>> {
 protected:
  FirstHeroJourney()
      : BattleJourney({.install = InstallApplication, .start = StartGame, .seed = std::get<1>(GetParam())}) {}

  // The plainest play: a tap on the nearest foe when the hero can act on it, else a step to the lit hex nearest it.
  void TapTheNearestFoe() {
    const HexMapVisuals& map = *Manager()->MapVisuals();
    const BattleHex& standing = *Manager()->PlayerHeroToAct()->mapPosition;
    const auto foes = Living(false);
    ASSERT_FALSE(foes.empty());
    const BattleHex* foe = foes.front()->mapPosition.Get();
    for (const auto& other : foes) {
      if (other->mapPosition->Distance(standing) < foe->Distance(standing)) foe = other->mapPosition.Get();
    }
    if (map.IsHexInRange(*foe)) return driver.Tap(TileOf(*foe));
    const BattleHex* step = nullptr;
    for (const BattleHex* hex : Manager()->BattleInstance()->Map().AllHexes()) {
      if (!hex->IsAvailableForStanding() || !map.IsHexInRange(*hex)) continue;
      if (map.TileAt(*hex)->CurrentHighlight() != HighlightType::ValidInRange) continue;
      if (!step || hex->Distance(*foe) < step->Distance(*foe)) step = hex;
    }
    ASSERT_NE(step, nullptr) << driver.Look();
    driver.Tap(TileOf(*step));
  }

  // Plays the fight on the board to its end by plain taps; the foe that it was against.
  std::string FightByPlainTaps() {
    const Ref<BattleInfo> fought = Manager()->GetBattleInfo();
    if (!UntilOurTurn()) return {};
    const std::string foe = Living(false).front()->DisplayName();
    for (int turn = 0; turn < 60 && UntilOurTurn(); ++turn) {
      TapTheNearestFoe();
      driver.Run(0.6);
    }
    EXPECT_EQ(fought->result, BattleInfoResult::Victory) << "against the " << foe;
    return foe;
  }
};

// The mage, whom no other journey chooses, on the road that the others walk: the first stage won and home, then the
// squire's stage and the foe at its bridge.
TEST_P(FirstHeroJourney, WinsTheFirstStageAndTheFoeAtTheBridge) {
  Script("wait \"New Game\"\ntap \"New Game\"\ninclude lessons/Battle.drive\nwait \"Choose\"\n");
  Script("tap " + std::get<0>(GetParam()) + "/selectButton\ninclude scouts_road.drive\n");
  FightByPlainTaps();
  Script(R"(
gone BattleScene/hud 30
include harvest_saved.drive
include on_to_the_squire.drive
include bridge_scouts.drive
)");
  FightByPlainTaps();
  Script("gone BattleScene/hud 30\nwait \"Recruit the hero\"\n");
}

INSTANTIATE_TEST_SUITE_P(Pip, FirstHeroJourney, testing::Combine(testing::Values("Pip"), testing::Values(1)));

}  // namespace
}  // namespace velmora
