#include "game/progress/mines/mine_collection.h"

#include <string>
#include <vector>

#include "game/arena/arena_league.h"
#include "game/arena/arena_types.h"
#include "game/maps/overworld/map_ids.h"
#include "game/player/player_test.h"
#include "game/progress/mines/mine.h"
#include "game/save/places/player_mine_data.h"
#include "support/fakes/fake_mines_backend.h"

namespace velmora {
namespace {

// A place on the forest's tournament map, held by the player with one guard, and what the collection's hooks saw.
class MineCollectionTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    league = MakeRef<ArenaLeague>(ArenaTypes::ForestArena, Session().LocalPlayer());
  }

  Ref<Mine> Place(OverworldObject type) {
    const auto data = MakeRef<PlayerMineData>();
    data->location = OverworldLocation(3, 3, MAP_ID_FOREST_ARENA);
    data->mineType = type;
    const auto mine = MakeRef<Mine>(data);
    Me().UpdateCharacterInfo(Recruit(SWORDSMAN, 30, 3), 0, Status::Mining, mine->Location());
    return mine;
  }

  size_t Guards(const Mine& mine) {
    return Me().GetCharactersByStatusAndAssignmentLocation(Status::Mining, mine.Location()).size();
  }

  Task<> Collect(const Ref<Mine>& mine) {
    MineCollection::Hooks hooks{.ownerLost = [this, mine] { guardsWhenLost.push_back(Guards(*mine)); },
                                .refreshTile = [this] { ++refreshes; }};
    return MineCollection::CollectOnline(server, league, mine, Session().LocalPlayer(), {}, {}, std::move(hooks));
  }

  FakeMinesBackend server;
  Ref<ArenaLeague> league;
  std::vector<size_t> guardsWhenLost;
  int refreshes = 0;
};

// What the server gives is credited when it answers: a gold mine's gold, and the points of either kind to the score.
TEST_F(MineCollectionTest, CreditsWhatTheServerSaysWasCollected) {
  const Ref<Mine> mine = Place(OverworldObject::MineGold);
  const int64_t gold = Me().Gold();
  const Task<> collecting = Collect(mine);
  ASSERT_EQ(server.collectionsAsked, std::vector<OverworldLocation>{mine->Location()});
  EXPECT_TRUE(mine->attemptingToCollect) << "one collection at a time";
  EXPECT_EQ(Me().Gold(), gold) << "nothing before the server's word";
  server.collectAnswer.Give(40);
  ASSERT_TRUE(collecting.IsDone());
  EXPECT_FALSE(mine->attemptingToCollect);
  EXPECT_EQ(Me().Gold(), gold + 40);
  EXPECT_EQ(Me().ScoreForArenaLeague(ArenaTypes::ForestArena), 40);
  EXPECT_EQ(refreshes, 1);

  const Ref<Mine> tower = Place(OverworldObject::ForestArenaTower);
  server.collectAnswer.Hold();
  const Task<> scoring = Collect(tower);
  server.collectAnswer.Give(25);
  EXPECT_EQ(Me().Gold(), gold + 40) << "a tower pays in points only";
  EXPECT_EQ(Me().ScoreForArenaLeague(ArenaTypes::ForestArena), 65);

  server.collectAnswer.Hold();
  const Task<> empty = Collect(tower);
  server.collectAnswer.Give(0);
  EXPECT_EQ(refreshes, 2) << "an empty collection changes no tile";
  EXPECT_FALSE(tower->attemptingToCollect);
}

// A refusal pays nothing; only one that says the player no longer holds the place sends its guards back, after the
// screen has been told while they still stood there.
TEST_F(MineCollectionTest, ARefusalPaysNothingAndALostPlaceIsLeft) {
  const Ref<Mine> mine = Place(OverworldObject::MineGold);
  const int64_t gold = Me().Gold();
  const Task<> refused = Collect(mine);
  server.RefuseCollection("Try later");
  ASSERT_TRUE(refused.IsDone());
  EXPECT_FALSE(mine->attemptingToCollect);
  EXPECT_TRUE(guardsWhenLost.empty());

  const Ref<Mine> held = Place(OverworldObject::MineGold);
  server.collectAnswer.Hold();
  const Task<> lost = Collect(held);
  server.RefuseCollection("The player is not the owner of the tile");
  EXPECT_EQ(guardsWhenLost, std::vector<size_t>{1});
  EXPECT_EQ(Guards(*held), 0u);
  EXPECT_FALSE(held->attemptingToCollect);
  EXPECT_EQ(Me().Gold(), gold);
  EXPECT_EQ(Me().ScoreForArenaLeague(ArenaTypes::ForestArena), 0);
  EXPECT_EQ(refreshes, 0);
}

}  // namespace
}  // namespace velmora
