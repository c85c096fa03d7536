#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "core/build_paths.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "game/progress/kingdom/i_kingdom_level_mission.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "journeys/saved_game.h"
#include "support/pictures.h"
#include "support/screen_test.h"
#include "support/story_player.h"

namespace velmora {
namespace {

constexpr int32_t NEXT_CASTLE_LEVEL = 5;

// The player at the end of the story (story_done.json) plays on as the late game does, two weeks of the forest's gold
// mine, an expedition raised, the Force trial climbed and its tomes trained, but leaves the castle to be raised by
// taps.
class CastleOfferJourney : public ScreenTest {
 protected:
  CastleOfferJourney() : ScreenTest(HourAfterSaving(ReadSavedGame("story_done.json"))) {}

  void Script(const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream output;
    try {
      driver.RunScript(script, output, BuildPaths::SourceDir() / "tests/journeys");
    } catch (const engine::DriverFailure& failure) {
      FAIL() << failure.what() << '\n' << output.str() << '\n' << driver.Look();
    }
  }

  IPlayerKingdomLevelManager& Castle() const { return GetContainer().Resolve<IPlayerKingdomLevelManager>(); }

  // The missions of the castle's next level, each done or not.
  bool MissionsDone() const {
    const auto missions = Castle().GetMissionsForLevel(NEXT_CASTLE_LEVEL);
    return std::ranges::all_of(missions,
                               [](const Ref<IKingdomLevelMission>& mission) { return mission->IsCompleted(); });
  }

  void PlayOnToTheCastlesFifthLevel() {
    StartFromSave(ReadSavedGame("story_done.json"));
    LoadScene("HomeScene");
    StoryPlayer miner(GetContainer(), Me());
    miner.raisesCastle = false;
    miner.MineForTwoWeeks([&](TimeSpan wait) { driver.Skip(wait); });
    // The next time the game starts, two weeks on.
    const std::string save = driver.Get("");
    driver.Restart();
    StartFromSave(save);
    LoadScene("HomeScene");
    StoryPlayer later(GetContainer(), Me());
    later.raisesCastle = false;
    EXPECT_EQ(later.ReadyTheCastlesFifthLevel(), StoryPlayer::LATE_TRIAL_LEVELS);
    ASSERT_EQ(Castle().KingdomLevel(), NEXT_CASTLE_LEVEL - 1);
    ASSERT_TRUE(MissionsDone());
    ASSERT_GE(Me().Gold(), Castle().GetUpgradeCostForLevel(NEXT_CASTLE_LEVEL));
  }
};

// The castle raised by taps to its fifth level presents itself and the feature it opens; then the offer that the new
// level starts comes up by itself, once: closed, it comes up neither when the screen clears again nor in the next
// session.
TEST_F(CastleOfferJourney, TheCastlesFifthLevelBringsItsOfferOnce) {
  PlayOnToTheCastlesFifthLevel();
  LoadScene("KingdomScene");
  ASSERT_NO_FATAL_FAILURE(Script("include kingdom_greetings.drive\n"));
  ASSERT_FALSE(driver.Sees("\"Growth Pack 2\""));
  ASSERT_NO_FATAL_FAILURE(Script(R"(tap castle/button
wait "LEVEL UP"
tap "LEVEL UP"
wait castleUpgrade/upgradeCastleButton
tap castleUpgrade/upgradeCastleButton
wait "Castle Upgraded!"
wait "Castle Level 5"
tap "Hurray!"
wait "Pillars of Power Unlocked!"
tap "Great!"
gone "Pillars of Power Unlocked!"
wait "Progress: 0/3"
back
gone "Progress: 0/3"
run 2
)"));
  // The session's own offers that come up only as they start are taken from the queue first, one each time the
  // screen clears, and come up no more: the player looks at the castle's next missions until the new level's offer
  // comes up.
  for (int look = 0; look < 3 && !driver.Sees("\"Growth Pack 2\""); ++look) {
    ASSERT_NO_FATAL_FAILURE(Script("tap castle/button\nwait \"Progress: 0/3\"\nback\ngone \"Progress: 0/3\"\nrun 2\n"));
  }
  ASSERT_NO_FATAL_FAILURE(Script("wait \"Growth Pack 2\"\nwait \"A bigger castle needs bigger heroes\"\n"));
  EXPECT_EQ(Castle().KingdomLevel(), NEXT_CASTLE_LEVEL);
  TakePicture(driver, "castle_level_offer");
  ASSERT_NO_FATAL_FAILURE(Script(R"(tap offerScreen/window/closeButton
gone offerScreen/window/closeButton
run 5
gone "Growth Pack 2"
tap castle/button
wait "Progress: 0/3"
back
gone "Progress: 0/3"
run 3
gone "Growth Pack 2"
)"));
  const nlohmann::json offers = nlohmann::json::parse(driver.Get("/playerData/allOffers"));
  const auto growth =
      std::ranges::find_if(offers, [](const nlohmann::json& offer) { return offer.at("id") == "offer.growth.2"; });
  ASSERT_NE(growth, offers.end());
  EXPECT_TRUE(growth->at("wasOfferedToPlayer"));
  EXPECT_FALSE(growth->at("didPurchase"));

  // The next session puts its own offer up after those that start with it, each closed as it comes, and not that
  // one.
  const std::string save = driver.Get("");
  driver.Restart();
  StartFromSave(save);
  LoadScene("KingdomScene");
  driver.Run(3);
  if (driver.Sees("seasonAnnouncement/closeButton")) driver.Tap("seasonAnnouncement/closeButton");
  ASSERT_NO_FATAL_FAILURE(Script("wait offerScreen/window/closeButton\nrun 1\n"));
  bool starterCame = false;
  for (int offer = 0; offer < 10 && driver.Sees("offerScreen/window/closeButton"); ++offer) {
    EXPECT_FALSE(driver.Sees("\"Growth Pack 2\""));
    starterCame = starterCame || driver.Sees("\"Starter Pack\"");
    ASSERT_NO_FATAL_FAILURE(Script("tap offerScreen/window/closeButton\ngone offerScreen/window/closeButton\nrun 1\n"));
  }
  EXPECT_TRUE(starterCame);
  ASSERT_NO_FATAL_FAILURE(Script("run 5\ngone offerScreen/window/closeButton\ngone \"Growth Pack 2\"\n"));
  EXPECT_EQ(Castle().KingdomLevel(), NEXT_CASTLE_LEVEL);
}

}  // namespace
}  // namespace velmora
