#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "game/backend/i_firebase_manager.h"
#include "game/battle/battle_info.h"
#include "game/battle/board/battle_hex_map.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/rewards/records/player_reward.h"
#include "journeys/battle_journey.h"
#include "platform/cloud/install_cloud.h"
#include "platform/settings.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/map/tile_visuals.h"
#include "support/battle_scene_test.h"

namespace velmora {
namespace {

// The first stage's fight with its scouts, played with taps on the board's hexes: a step onto what lies on the board,
// a defence, shots at the scouts until they are beaten and the map comes back.
class ScoutsJourney : public BattleJourney {
 protected:
  // A free hex in reach, which the board shows as one, other than where the hero stands: one with a reward, or else
  // the one nearest to a reward.
  const BattleHex* StepTowardsAReward() {
    const HexMapVisuals& map = *Manager()->MapVisuals();
    const Ref<Character>& hero = Manager()->PlayerHeroToAct();
    const auto& hexes = Manager()->BattleInstance()->Map().AllHexes();
    const auto where = [&](const BattleHex& hex) { return map.TileAt(hex)->Object().WorldPosition(); };
    const BattleHex* step = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const BattleHex* hex : hexes) {
      if (hex == hero->mapPosition.Get() || !hex->IsAvailableForStanding() || !map.IsHexInRange(*hex)) continue;
      if (map.TileAt(*hex)->CurrentHighlight() != HighlightType::ValidInRange) continue;
      if (hex->reward) return hex;
      for (const BattleHex* lying : hexes) {
        if (!lying->reward) continue;
        if (const float away = Distance(where(*hex), where(*lying)); away < nearest) {
          nearest = away;
          step = hex;
        }
      }
    }
    return step;
  }

  // How much of a kind of reward the loot bag holds.
  int64_t InLootBag(const PlayerReward& kind) {
    int64_t amount = 0;
    for (const auto& reward : Explore()->GetContainer().Resolve<PlayerExploreProgress>().playerInventory.Rewards()) {
      if (reward->rewardType == kind.rewardType && reward->itemId == kind.itemId) amount += reward->amount;
    }
    return amount;
  }
};

TEST_F(ScoutsJourney, TheScoutsAreBeatenWithTapsOnTheHexes) {
  WalkToTheFirstScouts();
  const OverworldLocation scouts =
      Explore()->GetContainer().Resolve<ExploreStateManager>().VictoryConditions().begin()->first;
  Script("tap \"FIGHT\"\nwait BattleScene/hud 20\n");
  ASSERT_TRUE(UntilOurTurn()) << driver.Look();
  const Ref<BattleInfo> fought = Manager()->GetBattleInfo();
  // Some of the stage's rewards lie on the board, each on a hex of its own.
  ASSERT_FALSE(fought->rewardsToSprinkle.empty());
  const auto& hexes = Manager()->BattleInstance()->Map().AllHexes();
  EXPECT_EQ(std::ranges::count_if(hexes, [](const BattleHex* hex) { return hex->reward != nullptr; }),
            fought->rewardsToSprinkle.size());
  EXPECT_EQ(RewardsOnTheBoard(*Manager()), fought->rewardsToSprinkle.size());
  TakePicture(driver, "battle_start");

  // Steps to lit hexes, towards the rewards, until the hero picks one up on the way.
  const Ref<Character> archer = Manager()->PlayerHeroToAct();
  Ref<PlayerReward> lying;
  int64_t held = 0;
  for (int turn = 0; turn < 4 && !lying; ++turn) {
    const BattleHex* step = StepTowardsAReward();
    ASSERT_NE(step, nullptr);
    lying = step->reward;
    if (lying) held = InLootBag(*lying);
    driver.Tap(TileOf(*step));
    ASSERT_TRUE(UntilOurTurn());
    EXPECT_EQ(archer->mapPosition.Get(), step);
    if (turn == 0) TakePicture(driver, "battle_moved");
  }
  ASSERT_TRUE(lying) << "no reward came within reach";
  EXPECT_THAT(fought->collectedRewards, testing::Contains(lying));
  EXPECT_EQ(RewardsOnTheBoard(*Manager()), fought->rewardsToSprinkle.size() - fought->collectedRewards.size());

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
  // The stage goes on to its next goal, and what was picked up on the board is in the loot bag.
  EXPECT_FALSE(Explore()->GetContainer().Resolve<ExploreStateManager>().VictoryConditions().contains(scouts));
  EXPECT_GE(InLootBag(*lying), held + lying->amount) << ToString(lying->rewardType);
}

// The same fight, from a new game whose server is there from the start or not at all (its address a port that takes
// no connections): a player's taps and the game's dice give one battle, whatever the server.
class ScoutsFight : public BattleJourney {
 public:
  explicit ScoutsFight(const std::string& server)
      : BattleJourney({.install =
                           [server](Container& container) {
                             Settings::Set(SERVER_SETTING, server);
                             InstallApplication(container);
                           },
                       .start = StartGame}) {}
  void TestBody() override {}
  FirebaseStates Status() { return driver.GetContainer().Resolve<IFirebaseManager>().Status(); }

  // Every turn of ours as the board stands at it, the battle's result, and what the stage holds after it.
  std::string Fight() {
    Script("include to_the_scouts.drive\n");
    const Ref<BattleInfo> fought = Manager()->GetBattleInfo();
    std::string log;
    for (int turn = 0; turn < 20 && UntilOurTurn(); ++turn) {
      for (const Ref<Character>& hero : Manager()->BattleInstance()->AllLiveHeroes()) {
        log += Format("{0} {1} {2}, ", hero->BaseId(), TileOf(*hero->mapPosition), hero->CurrHealth());
      }
      log += "\n";
      if (turn == 0) {
        driver.Tap("Tile_0_5");
      } else if (turn == 1) {
        Script("tap \"DEFEND\"\n");
      } else {
        driver.Tap(TileOf(*Living(false).front()->mapPosition));
      }
      driver.Run(0.6);
    }
    log += Format("result {0}\n", static_cast<int32_t>(fought->result));
    Script("gone BattleScene/hud 30\nrun 2\n");
    for (const char* pointer : {"/playerData/gold", "/playerData/characters/0/experienceTowardsNextLevel",
                                "/playerData/characters/0/level"}) {
      log += Format("{0} {1}\n", pointer, driver.Get(pointer));
    }
    return log;
  }
};

TEST(ScoutsFightOffline, TheFirstStagesBattleIsTheSameWithTheServerAwayAtStartAsOnline) {
  const std::string online = ScoutsFight("").Fight();
  const int closedPort = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(closedPort, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  ASSERT_EQ(bind(closedPort, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(getsockname(closedPort, reinterpret_cast<sockaddr*>(&address), &length), 0);
  std::string offline;
  {
    ScoutsFight away("ws://127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
    offline = away.Fight();
    EXPECT_NE(away.Status(), FirebaseStates::Ready);
  }
  Settings::Set(SERVER_SETTING, "");
  close(closedPort);
  EXPECT_THAT(online, testing::HasSubstr(Format("result {0}\n", static_cast<int32_t>(BattleInfoResult::Victory))));
  EXPECT_EQ(offline, online);
}

}  // namespace
}  // namespace velmora
