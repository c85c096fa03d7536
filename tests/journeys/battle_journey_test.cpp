#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/board/battle_hex.h"
#include "game/battle/board/battle_hex_map.h"
#include "game/heroes/character.h"
#include "game/session/scenes/scene_names.h"
#include "journeys/stage_journey.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/map/tile_visuals.h"
#include "screens/battle_view/scene/battle_manager.h"
#include "support/pictures.h"

namespace velmora {
namespace {

// The first stage's fight with its scouts, played with taps on the board's hexes: a step, shots at the scouts, a
// defence, until the scouts are beaten and the map comes back.
class BattleJourney : public StageJourney {
 protected:
  BattleManager* Manager() {
    const auto scene = driver.GetContainer().Resolve<engine::SceneManager>().Find(BATTLE_SCENE);
    return scene ? scene->Root().GetInChildren<BattleManager>().Get() : nullptr;
  }

  // Until one of ours waits for an order; false once the battle is over.
  bool UntilOurTurn() {
    for (int frame = 0; frame < 60 * 60; ++frame) {
      BattleManager* manager = Manager();
      if (!manager || manager->IsGameOver()) return false;
      if (manager->PlayerHeroToAct() && !manager->IsAnimating() && driver.Sees("\"DEFEND\"")) return true;
      driver.Run(1.0 / 60);
    }
    return false;
  }

  static std::string TileOf(const BattleHex& hex) { return fmt::format("Tile_{0}_{1}", hex.Col(), hex.Row()); }

  std::vector<Ref<Character>> Living(bool ours) {
    std::vector<Ref<Character>> heroes;
    const Ref<Battle>& battle = Manager()->BattleInstance();
    for (const Ref<Character>& hero : battle->AllLiveHeroes()) {
      if (hero->IsAlive() && battle->IsPlayerHero(*hero) == ours) heroes.push_back(hero);
    }
    return heroes;
  }

  // A free hex in reach, which the board shows as one, other than where the hero stands.
  const BattleHex* StepInReach() {
    const HexMapVisuals& map = *Manager()->MapVisuals();
    const Ref<Character>& hero = Manager()->PlayerHeroToAct();
    for (const BattleHex* hex : Manager()->BattleInstance()->Map().AllHexes()) {
      if (hex == hero->mapPosition.Get() || !hex->IsAvailableForStanding() || !map.IsHexInRange(*hex)) continue;
      if (map.TileAt(*hex)->CurrentHighlight() == HighlightType::ValidInRange) return hex;
    }
    return nullptr;
  }
};

TEST_F(BattleJourney, TheScoutsAreBeatenWithTapsOnTheHexes) {
  WalkToTheFirstScouts();
  const OverworldLocation scouts =
      Explore()->GetContainer().Resolve<ExploreStateManager>().VictoryConditions().begin()->first;
  Script("tap \"FIGHT\"\nwait BattleScene/hud 20\n");
  ASSERT_TRUE(UntilOurTurn()) << driver.Look();
  const Ref<BattleInfo> fought = Manager()->GetBattleInfo();
  TakePicture(driver, "battle_start");

  // A step to a lit hex.
  const Ref<Character> archer = Manager()->PlayerHeroToAct();
  const BattleHex* step = StepInReach();
  ASSERT_NE(step, nullptr);
  driver.Tap(TileOf(*step));
  ASSERT_TRUE(UntilOurTurn());
  EXPECT_EQ(archer->mapPosition.Get(), step);
  TakePicture(driver, "battle_moved");

  // A defence ends the turn where the hero stands.
  const BattleHex* standing = archer->mapPosition.Get();
  Script("tap \"DEFEND\"\n");
  ASSERT_TRUE(UntilOurTurn());
  EXPECT_EQ(archer->mapPosition.Get(), standing);

  // Shots at the scouts until none stands.
  int shots = 0;
  do {
    const auto scouts = Living(false);
    ASSERT_FALSE(scouts.empty());
    const int32_t before = scouts.front()->CurrHealth();
    driver.Tap(TileOf(*scouts.front()->mapPosition));
    driver.Run(0.6);
    if (shots++ == 0) TakePicture(driver, "battle_shot");
    const bool goesOn = UntilOurTurn();
    EXPECT_TRUE(scouts.front()->CurrHealth() < before || !scouts.front()->IsAlive());
    if (!goesOn) break;
  } while (shots < 20);
  TakePicture(driver, "battle_won");
  EXPECT_EQ(fought->result, BattleInfoResult::Victory);
  Script("gone BattleScene/hud 30\n");
  EXPECT_TRUE(Explore());
  // The stage goes on to its next goal.
  EXPECT_FALSE(Explore()->GetContainer().Resolve<ExploreStateManager>().VictoryConditions().contains(scouts));
}

}  // namespace
}  // namespace velmora
