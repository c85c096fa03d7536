/*
 * Plays the game by script and checks the sounds that the driver reports against those listed for
 * each action. A table of steps goes to `ExpectHeard`, which runs a step's script, takes what was
 * heard and looks for the step's sounds in it. The steps of a table share one running game, each
 * starting on the screen where the last one ended, so they cannot be reordered or dropped singly.
 */
#include <gmock/gmock.h>

#include "journeys/late_game_driver.h"
#include "journeys/saved_game.h"
#include "journeys/stage_journey.h"

namespace velmora {
namespace {

struct Heard {
  const char* action;
  const char* script;
  // Matched as pieces of text, so "effect battle/melee_" accepts whatever ending follows. Other
  // sounds may come between them, and an empty list leaves only the limit on music to check.
  std::vector<std::string> sounds;
};

// What a player hears, action by action: each step's sounds are heard in that order, and a step that changes the
// music changes it once.
class SoundJourney : public StageJourney {
 protected:
  // Starts a new game; it has to be declared because the constructor below suppresses the implicit
  // one.
  SoundJourney() = default;
  explicit SoundJourney(const std::string& save)
      : StageJourney({.install = InstallApplication,
                      .start = StartGame,
                      .save = ReadSavedGame(save),
                      .now = HourAfterSaving(ReadSavedGame(save))}) {}

  void ExpectHeard(const std::vector<Heard>& steps) {
    // The result is dropped on purpose: what sounded while the game started must not count towards
    // the first step.
    driver.Heard();
    for (const Heard& step : steps) {
      Script(step.script);
      const std::string heard = driver.Heard();
      size_t at = 0;
      for (const std::string& sound : step.sounds) {
        // The search goes on from the last match: after "effect ui/tap", a "effect ui/popup_open"
        // heard before that tap does not count.
        at = heard.find(sound, at);
        // Ends the whole table, as the later steps build on this one.
        ASSERT_NE(at, std::string::npos) << step.action << ": " << sound << " is not heard after the last in " << heard;
      }
      size_t musicChanges = 0;
      // The space after "music" matters: "music music/battle" counts once, and "effect
      // music/pre_battle" not at all.
      for (size_t next = heard.find("music "); next != std::string::npos; next = heard.find("music ", next + 1)) {
        ++musicChanges;
      }
      EXPECT_LE(musicChanges, 1u) << step.action << ": " << heard;
    }
  }
};

class CastleSoundJourney : public SoundJourney {
 protected:
  CastleSoundJourney() : SoundJourney("castle_ready.json") {}
};

TEST_F(SoundJourney, EachKindOfActionPlaysItsSound) {
  // The walk and the battle tap fixed screen points and tiles, so they depend on the screen's
  // size, the map and the course of the fight.
  const std::vector<Heard> steps{
      {"a button", "wait \"New Game\"\ntap \"New Game\"\nwait \"The village is under attack!\"\n", {"effect ui/tap"}},
      {"the old guard's battle", "wait BattleScene/hud 60\n", {"music music/battle"}},
      {"its lesson", "include first_battle.drive\n", {"effect ui/tap"}},
      {"the choice", "wait \"Choose\"\n", {}},
      {"home", "tap Wren/selectButton\nwait HomeScene/homeCanvas 10\nrun 1\n", {"effect ui/tap", "music music/map"}},
      {"a popup opening", "tap stage1/button\nwait \"Enemies\"\n", {"effect ui/tap", "effect ui/popup_open"}},
      {"setting out",
       "tap \"Explore\"\nwait ExploreScene 20\nwait \"Skip\"\n",
       {"effect ui/popup_close", "effect explore/ambience"}},
      {"a walk to the scouts",
       "tap \"Skip\"\ngone \"Skip\"\ndrag map -275 0\nrun 0.5\ntap 375 667\nrun 2\n"
       "tap 657 667\nrun 2\ntap 657 1090\nrun 2\ntap 375 526\nrun 2\ntap 375 949\nrun 2\ntap 375 808\nrun 2\n"
       "wait \"FIGHT\"\n",
       {"effect explore/step", "effect music/pre_battle"}},
      {"the battle", "tap \"FIGHT\"\nwait BattleScene/hud 20\nwait \"DEFEND\"\n", {"music music/battle"}},
      {"blows and a death, and the map again",
       "tap Tile_0_5\nrun 1\nwait \"DEFEND\"\ntap \"DEFEND\"\nrun 1\nwait \"DEFEND\"\ntap Tile_1_4\nrun 1\n"
       "wait \"DEFEND\"\ntap Tile_1_4\nrun 1\nwait \"DEFEND\"\ntap Tile_1_4\ngone BattleScene/hud 30\n",
       {"effect battle/step_2", "effect battle/melee_", "effect figures/fall", "music music/map"}},
      {"an announcement", "wait \"ALL ENEMIES DEFEATED!\"\nrun 2\n", {"effect ui/announcement"}},
  };
  ExpectHeard(steps);
}

// The gift and the session's offer are dealt with before the castle is tapped.
TEST_F(CastleSoundJourney, TheKingdomAndTheCastlesNewLevelHaveTheirSounds) {
  ExpectHeard({
      {"the kingdom",
       "tap \"Continue\"\nwait KingdomScene/kingdomCanvas 20\nwait \"Daily Gift\"\n",
       {"music music/kingdom", "effect ui/popup_open"}},
      {"a gift's chest", "run 1\ntap \"Collect\"\nwait \"Tap to collect\"\nrun 1\n", {"effect rewards/chest"}},
      {"rewards collected, the balance counting up",
       "tap \"Tap to collect\"\ngone \"Tap to collect\"\nrun 2\n",
       {"effect ui/purchase"}},
      {"the offer of the session, closed", SESSION_OFFER_CLOSED, {"effect ui/popup_close"}},
      {"the castle's new level",
       "wait \"READY!\"\ntap castle/button\ntap \"LEVEL UP\"\ntap castleUpgrade/upgradeCastleButton\n"
       "wait \"Castle Level 2\"\n",
       {"effect ui/purchase", "effect rewards/level_up"}},
      {"the presentation closed", "tap \"Hurray!\"\ngone \"Castle Upgraded!\"\n", {"effect ui/popup_close"}},
  });
}

}  // namespace
}  // namespace velmora
