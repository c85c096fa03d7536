/*
 * Settles battle reports through MineReplays and checks, from the result and the player's claimed
 * messages, which of them are finished with at once. A report with fighters on both sides stays
 * unclaimed until it is skipped; one that lacks them or cannot be drawn is claimed by Settle
 * itself.
 */
#include "game/progress/mines/mine_replays.h"

#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/player/player_test.h"
#include "game/social/inbox/player_messages_manager.h"

namespace velmora {
namespace {

using Showing = MineReplays::Showing;

class MineReplaysTest : public PlayerTest {
 protected:
  // A report of its own of a match of an archer against a swordsman, or of no match at all.
  static Ref<ArenaMessage> Report(bool withMatch, bool withDefenders = true) {
    // The count runs on across tests, so each report gets an id of its own, report1, report2 and
    // so on.
    static int reports = 0;
    const auto message = MakeRef<ArenaMessage>("report" + std::to_string(++reports));
    if (!withMatch) return message;
    message->match = MakeRef<ArenaMatch>();
    message->match->attackerStartChars.push_back(MakeRef<CharacterData>(ARCHER, 1, 1, 0));
    if (withDefenders) message->match->defenderStartChars.push_back(MakeRef<CharacterData>(SWORDSMAN, 1, 1, 0));
    return message;
  }

  bool Claimed(const ArenaMessage& message) { return Me().MessagesManager().DidClaimMessage(message); }
};

TEST_F(MineReplaysTest, AReportWithNothingToReplayIsClaimedAndOneToReplayOnlyWhenSkipped) {
  // The first has no match; the second has an attacker but no defender, which leaves just as
  // little to replay.
  for (const Ref<ArenaMessage>& empty : {Report(false), Report(true, false)}) {
    EXPECT_EQ(MineReplays::Settle(Me(), *empty), Showing::Nothing);
    EXPECT_TRUE(Claimed(*empty));
  }
  const Ref<ArenaMessage> replay = Report(true);
  EXPECT_EQ(MineReplays::Settle(Me(), *replay), Showing::Replay);
  EXPECT_FALSE(Claimed(*replay));
  MineReplays::Skip(Me(), *replay);
  EXPECT_TRUE(Claimed(*replay));
}

TEST_F(MineReplaysTest, AReplayThisVersionCannotDrawIsClaimedSoThatItDoesNotComeBack) {
  const Ref<ArenaMessage> report = Report(true);
  // One unsupported artifact on one fighter is enough to rule out the whole replay.
  report->match->attackerStartChars.front()->equippedArtifacts.push_back(ArtifactData::UNSUPPORTED_ARTIFACT);
  EXPECT_EQ(MineReplays::Settle(Me(), *report), Showing::NotInThisVersion);
  EXPECT_TRUE(Claimed(*report));
}

}  // namespace
}  // namespace velmora
