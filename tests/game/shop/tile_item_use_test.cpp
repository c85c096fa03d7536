/*
 * Puts building protections to use on a map tile and checks that the inventory and the diamonds
 * are settled by the outcome. BuyAndUse pays through PurchaseItem and then starts TileItemUse,
 * which needs a connection, a league of that map and a yes from the server. The fixture controls
 * the last two through leagues.league and server.itemAnswer, and the task that Use returns ends
 * with the error text that the tests compare.
 */
#include "game/shop/shop/tile_item_use.h"

#include <gmock/gmock.h>

#include "core/time/timestamps.h"
#include "game/arena/arena_league.h"
#include "game/arena/i_arena_manager.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/maps/overworld/map_ids.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/consumable_item_system.h"
#include "game/player/player_test.h"
#include "support/fakes/fake_leagues.h"
#include "support/fakes/fake_mines_backend.h"

namespace velmora {
namespace {

const OverworldLocation TOWER{3, 4, MAP_ID_FOREST_ARENA};

class TileItemUseTest : public PlayerTest {
 protected:
  // Both fakes are bound before PlayerTest::SetUp, so what it resolves from the container already
  // finds them.
  void SetUp() override {
    container.BindReference<IMinesBackend>(server);
    container.BindReference<IArenaManager>(leagues);
    PlayerTest::SetUp();
    protection = DefineItem(ItemType::TileItem, ConsumableItemSystem::ITEM_ID_BUILDING_PROTECTION, 1);
    Me().AddDiamonds(1000);
  }

  // Makes a new league and cycle with each call, so a test that has set leagues.league to null can
  // join again. The cycle ends after the test clock's present time and is still running when the
  // items are used.
  void JoinTheForestsLeague() {
    leagues.league = MakeRef<ArenaLeague>(ArenaTypes::ForestArena, Session().LocalPlayer());
    leagues.league->data->group = "g";
    leagues.league->data->cycle = MakeRef<ArenaCycle>();
    leagues.league->data->cycle->id = "c";
    leagues.league->data->cycle->endTime = ToTimestamp(clock.Now()) + 3'600'000;
  }

  // Buys `amount` protections as the shop does, and asks for their use.
  Task<std::string> BuyAndUse(int32_t amount, OverworldLocation location = TOWER) {
    // ASSERT_TRUE would not compile here, since it returns without a value and this function must
    // return a Task.
    EXPECT_TRUE(protection->PurchaseItem(Me(), *protection, amount, true));
    return Get<TileItemUse>().Use(Weak<Player>(&Me()), protection, location, amount, true);
  }

  int32_t Held() { return Me().ItemAmount(ItemType::TileItem, ConsumableItemSystem::ITEM_ID_BUILDING_PROTECTION); }

  FakeMinesBackend server;
  FakeLeagues leagues;
  Ref<ConsumableItemData> protection;
};

TEST_F(TileItemUseTest, ItemsThatTheServerUsesOnTheBuildingLeaveTheInventoryOnceItHas) {
  JoinTheForestsLeague();
  const int64_t diamonds = Me().Diamonds();
  // The task is kept and not awaited yet, so that the state between the request and the server's
  // answer can be checked.
  const Task<std::string> use = BuyAndUse(2);
  ASSERT_EQ(server.itemsUsed.size(), 1u);
  EXPECT_EQ(server.itemsUsed[0], std::make_pair(TOWER, ConsumableItemSystem::ITEM_ID_BUILDING_PROTECTION));
  EXPECT_EQ(Held(), 2) << "held until the server has them";
  // Read after the purchase, so that only a save made by the use itself is counted.
  const int saves = Session().saveRequests;

  server.itemAnswer.Give(true);
  EXPECT_EQ(Loop().Await(use), "");
  EXPECT_EQ(Held(), 0);
  EXPECT_LT(Me().Diamonds(), diamonds) << "paid";
  EXPECT_EQ(Session().saveRequests, saves + 1);
}

// Whatever keeps bought items from the building takes them away again and gives back their price.
TEST_F(TileItemUseTest, BoughtItemsThatCannotReachTheBuildingAreRefundedAndSayWhy) {
  // Each row breaks one condition and keeps the others, so its error has a single cause. The first
  // has TOWER's coordinates but lies on map 1.
  const struct {
    const char* error;
    OverworldLocation location;
    bool online;
    bool inLeague;
  } cases[] = {
      {TileItemUse::ERROR_LOCAL_MAP, OverworldLocation(3, 4, 1), true, true},
      {TileItemUse::ERROR_NOT_CONNECTED, TOWER, false, true},
      {TileItemUse::ERROR_TRY_AGAIN, TOWER, true, false},  // in no league of that map
      {TileItemUse::ERROR_TRY_AGAIN, TOWER, true, true},   // the server refuses
  };
  for (const auto& refusal : cases) {
    SCOPED_TRACE(refusal.error);
    Session().isOnline = refusal.online;
    if (refusal.inLeague)
      JoinTheForestsLeague();
    else
      leagues.league = nullptr;
    server.itemAnswer.Give(false);
    // Read again for each row before the purchase, so equality afterwards means that the price of
    // all three items came back.
    const int64_t diamonds = Me().Diamonds();
    EXPECT_EQ(Loop().Await(BuyAndUse(3, refusal.location)), refusal.error);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::StartsWith(std::string(TileItemUse::ERROR_PREFIX) + refusal.error)));
    EXPECT_EQ(Held(), 0);
    EXPECT_EQ(Me().Diamonds(), diamonds);
  }
}

// Items held from a purchase that the building never took are used without paying, and kept when refused.
TEST_F(TileItemUseTest, HeldItemsStayHeldWhenRefused) {
  Me().AddItemToInventory(ItemType::TileItem, ConsumableItemSystem::ITEM_ID_BUILDING_PROTECTION, 1);
  JoinTheForestsLeague();
  server.itemAnswer.Give(false);
  const int64_t diamonds = Me().Diamonds();
  // The last argument is false because this use follows no purchase: a refusal leaves the item
  // held and the diamonds alone, whereas true makes it take the items away and refund them.
  EXPECT_EQ(Loop().Await(Get<TileItemUse>().Use(Weak<Player>(&Me()), protection, TOWER, 1, false)),
            TileItemUse::ERROR_TRY_AGAIN);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(TileItemUse::ERROR_TRY_AGAIN)));
  EXPECT_EQ(Held(), 1);
  EXPECT_EQ(Me().Diamonds(), diamonds);
}

}  // namespace
}  // namespace velmora
