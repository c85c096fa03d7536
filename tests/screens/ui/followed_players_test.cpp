/*
 * Counts how often a row of followed players calls back when their details change. Show and Add
 * set whom the row holds, Follow and StopFollowing switch the listening, and the tests raise the
 * players' events by hand.
 */
#include "screens/ui/players/followed_players.h"

#include <gtest/gtest.h>

#include "game/arena/arena_player.h"

namespace velmora {
namespace {

class FollowedPlayersTest : public ::testing::Test {
 protected:
  // How often each was heard since the last look.
  int Heard() { return std::exchange(heard, 0); }

  int heard = 0;
  Ref<ArenaExtendedPlayer> ann = MakeRef<ArenaExtendedPlayer>("ann");
  Ref<ArenaExtendedPlayer> bob = MakeRef<ArenaExtendedPlayer>("bob");
  // Declared last and so destroyed first, before the counter that its callback writes to.
  FollowedPlayers followed{[this] { ++heard; }};
};

TEST_F(FollowedPlayersTest, HearsThoseShownOnlyWhileFollowedAndEachChangeOnce) {
  // The same player twice here and Follow twice below must still give one call for one change.
  followed.Show({ann, ann});
  ann->onPlayerDetailsUpdated();
  EXPECT_EQ(Heard(), 0);

  followed.Follow();
  followed.Follow();
  ann->onPlayerDetailsUpdated();
  EXPECT_EQ(Heard(), 1);

  followed.StopFollowing();
  ann->onPlayerDetailsUpdated();
  EXPECT_EQ(Heard(), 0);
}

TEST_F(FollowedPlayersTest, ARowFilledAgainHearsTheNewPlayersInPlaceOfTheOld) {
  followed.Show({ann});
  followed.Follow();
  // The row is already following, so the swap takes effect without another Follow.
  followed.Show({bob});
  ann->onPlayerDetailsUpdated();
  EXPECT_EQ(Heard(), 0);
  bob->onPlayerDetailsUpdated();
  EXPECT_EQ(Heard(), 1);

  followed.Add(ann);
  ann->onPlayerDetailsUpdated();
  EXPECT_EQ(Heard(), 1);

  followed.StopFollowing();
  const auto cat = MakeRef<ArenaExtendedPlayer>("cat");
  // Added while the row is not following: held, but silent until Follow.
  followed.Add(cat);
  cat->onPlayerDetailsUpdated();
  EXPECT_EQ(Heard(), 0);
  followed.Follow();
  cat->onPlayerDetailsUpdated();
  bob->onPlayerDetailsUpdated();
  // One from each: Add kept bob in the row.
  EXPECT_EQ(Heard(), 2);
}

TEST_F(FollowedPlayersTest, NothingIsHeardOnceTheRowIsGone) {
  auto row = std::make_unique<FollowedPlayers>([this] { ++heard; });
  row->Show({ann});
  row->Follow();
  row.reset();
  ann->onPlayerDetailsUpdated();
  EXPECT_EQ(Heard(), 0);
}

}  // namespace
}  // namespace velmora
