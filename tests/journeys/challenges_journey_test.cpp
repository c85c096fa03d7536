/*
 * Plays one arena challenge from the play modes list to its reward, then restarts the game to see
 * that the result lasts. The fixture's helpers read the game's own state through the driver's
 * container, while the script lines act on the screen. Challenge id, reward and diamond balance
 * are taken before the fight, and the later checks compare against them.
 */
#include <gmock/gmock.h>

#include "game/arena/challenges/arena_challenge.h"
#include "game/arena/challenges/arena_challenge_data.h"
#include "game/arena/challenges/i_completed_challenges_state_provider.h"
#include "game/data/game_static_data_container.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/session/i_local_player_provider.h"
#include "journeys/battle_journey.h"
#include "journeys/late_game_driver.h"
#include "support/pictures.h"

namespace velmora {
namespace {

// The late player opens the challenges from the play modes and wins the first one on the board.
class ChallengesJourney : public BattleJourney {
 protected:
  ChallengesJourney() : BattleJourney(LateGameDriverOptions()) {}

  // Throws when no challenge has the name, so a renamed one stops the test here. The reference
  // points into the loaded definitions: copy what must outlive a restart.
  const ArenaChallengeData& Named(const std::string& name) {
    for (const auto& data : driver.GetContainer().Resolve<GameStaticDataContainer>().arenaChallenges->allChallenges) {
      if (data->challengeName == name) return *data;
    }
    throw std::runtime_error("no challenge " + name);
  }
  bool IsWon(int32_t challengeId) {
    return driver.GetContainer().Resolve<ICompletedChallengesStateProvider>().IsCompleted(challengeId);
  }
  // Looks the player up on each call, so no pointer is held across driver.Restart().
  int64_t Diamonds() { return driver.GetContainer().Resolve<ILocalPlayerProvider>().LocalPlayer()->Diamonds(); }
};

TEST_F(ChallengesJourney, AChallengePickedFromThePlayModesIsFoughtOnTheBoardAndItsRewardPaidOnce) {
  Script(BACK_IN_THE_KINGDOM);
  Script(R"(tap playModesButton
wait "Play Modes"
tap challenges/button
wait "Highway Toll"
wait "Tap to start!"
run 1
)");
  TakePicture(driver, "challenges");
  // Read now: a restart loads the definitions again.
  const int32_t toll = ArenaChallenge::MakeChallengeId(0, Named("Highway Toll"));
  const int32_t reward = Named("Highway Toll").playerReward->amount;
  // Were the challenge already won in the save, the later IsWon checks would prove nothing.
  ASSERT_FALSE(IsWon(toll));
  const int64_t diamondsBefore = Diamonds();

  Script("tap \"Highway Toll\"\nwait \"Challenge\"\nwait \"Start!\"\ntap \"Start!\"\nwait BattleScene/hud 30\n");
  ReadExplanation();
  Script("tap \"AUTO\"\n");
  ASSERT_TRUE(ReadingUntilOver()) << driver.Look();
  EXPECT_TRUE(IsWon(toll));
  // The victory is presented and its reward collected; the list stands open again without the challenge won.
  Script("wait \"Completed!\" 30\n");
  // The skip prompt is tapped only while it shows; the loop gives up after 30 turns, which the
  // assertion below then reports.
  for (int i = 0; i < 30 && driver.Sees("VictoryAnimationManager/content"); ++i) {
    if (driver.Sees("VictoryAnimationManager/content/tapToSkip")) {
      Script("tap VictoryAnimationManager/content/tapToSkip\n");
    }
    driver.Run(1);
  }
  ASSERT_FALSE(driver.Sees("VictoryAnimationManager/content")) << driver.Look();
  Script("wait challenges/window\ngone \"Highway Toll\"\nrun 1\n");
  TakePicture(driver, "challenges_after_a_win");
  EXPECT_EQ(Diamonds(), diamondsBefore + reward) << driver.Look();

  driver.Restart();
  Script("wait KingdomScene/kingdomCanvas 20\nrun 2\n");
  Script(SESSION_OFFER_CLOSED);
  EXPECT_TRUE(IsWon(toll));
  // With 1000 diamonds before and a reward of 50, this wants 1050 again; a second payment would
  // give 1100.
  EXPECT_EQ(Diamonds(), diamondsBefore + reward) << "paid once";
}

}  // namespace
}  // namespace velmora
