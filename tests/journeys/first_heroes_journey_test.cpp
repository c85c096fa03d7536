#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "core/text/format.h"
#include "game/battle/battle_info.h"
#include "game/battle/board/battle_hex.h"
#include "game/battle/board/battle_hex_map.h"
#include "journeys/battle_journey.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/map/tile_visuals.h"

namespace velmora {
namespace {

// A new game with these dice, whose player chooses this hero first and plays the first fights by the plainest taps.
class FirstHeroGame : public BattleJourney {
 public:
  FirstHeroGame(std::string hero, int64_t seed)
      : BattleJourney({.install = InstallApplication, .start = StartGame, .seed = seed}),
        hero(std::move(hero)),
        seed(seed) {}

  void TestBody() override {}

  // On the road that the journeys walk: the first stage won and home, then the squire's stage and the foe at its
  // bridge. Each fight lost is added to `losses`, and the game ends there.
  void Play(std::vector<std::string>& losses) {
    ASSERT_NO_FATAL_FAILURE(
        Script("wait \"New Game\"\ntap \"New Game\"\ninclude lessons/Battle.drive\nwait \"Choose\"\n"));
    ASSERT_NO_FATAL_FAILURE(Script("tap " + hero + "/selectButton\ninclude scouts_road.drive\n"));
    if (!WonByPlainTaps("the first stage", losses)) return;
    // A foe of a kind met in the first stage is a known one, and the advisor offers to fight it at once: this player
    // skips the offer and fights on the board.
    ASSERT_NO_FATAL_FAILURE(Script(R"(
gone BattleScene/hud 30
include harvest_saved.drive
include on_to_the_squire.drive
include bridge_scouts.drive
run 0.5
when "We know these foes, my lord, and how they fight. There is no need to watch every blow." include lessons/QuickBattle_skipped.drive
tap "FIGHT"
wait BattleScene/hud 20
)"));
    if (!WonByPlainTaps("the bridge", losses)) return;
    ASSERT_NO_FATAL_FAILURE(Script("gone BattleScene/hud 30\nwait \"Recruit the hero\"\n"));
  }

 private:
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
    if (map.IsHexInRange(*foe)) return TapHexInSight(*foe);
    const BattleHex* step = nullptr;
    for (const BattleHex* hex : Manager()->BattleInstance()->Map().AllHexes()) {
      if (!hex->IsAvailableForStanding() || !map.IsHexInRange(*hex)) continue;
      if (map.TileAt(*hex)->CurrentHighlight() != HighlightType::ValidInRange) continue;
      if (!step || hex->Distance(*foe) < step->Distance(*foe)) step = hex;
    }
    ASSERT_NE(step, nullptr) << driver.Look();
    TapHexInSight(*step);
  }

  // Plays the fight on the board to its end by plain taps, at once on each turn; a lesson that shows over the board is
  // followed. Whether it was won; a loss names the hero, the dice, where and the foe.
  bool WonByPlainTaps(const std::string& where, std::vector<std::string>& losses) {
    const Ref<BattleInfo> fought = Manager()->GetBattleInfo();
    EXPECT_TRUE(UntilOurTurn()) << driver.Look();
    const std::string foe = Living(false).front()->DisplayName();
    for (int turn = 0; turn < 60 && UntilOurTurn(); ++turn) {
      if (driver.Sees("MaskScene/inputMask")) {
        Script("include lessons/RangedBattle.drive\n");
      } else {
        TapTheNearestFoe();
      }
      driver.Run(0.6);
    }
    if (fought->result == BattleInfoResult::Victory) return true;
    losses.push_back(Format("{0} on the dice {1}, at {2}, against the {3}", hero, seed, where, foe));
    return false;
  }

  std::string hero;
  int64_t seed;
};

// The prologue's first foes are rabble, which loses to any hero of its level: each hero that a new player may choose
// first wins the first stage's fight and the squire's at the bridge by the plainest play. The dice may beat a hero now
// and then, but a foe that beats one in more than one of eight new games is a wall in the player's way.
class EveryFirstHero : public testing::TestWithParam<std::string> {};

TEST_P(EveryFirstHero, WinsTheFirstStageAndTheFoeAtTheBridgeInAllButAtMostOneOfEightNewGames) {
  std::vector<std::string> losses;
  for (int64_t seed = 1; seed <= 8; ++seed) {
    FirstHeroGame game(GetParam(), seed);
    ASSERT_NO_FATAL_FAILURE(game.Play(losses)) << "on the dice " << seed;
  }
  EXPECT_LE(losses.size(), 1u) << testing::PrintToString(losses);
}

INSTANTIATE_TEST_SUITE_P(FirstHeroes, EveryFirstHero, testing::Values("Rowan", "Wren", "Pip"));

}  // namespace
}  // namespace velmora
