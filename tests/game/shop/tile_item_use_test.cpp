#include "game/shop/shop/tile_item_use.h"

#include <optional>

#include <gmock/gmock.h>

#include "core/time/timestamps.h"
#include "game/arena/arena_league.h"
#include "game/arena/i_arena_manager.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/backend/i_mines_backend.h"
#include "game/maps/overworld/map_ids.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/consumable_item_system.h"
#include "game/player/player_test.h"

namespace velmora {
namespace {

// The server's side of an item used on a tournament's building, which answers when the test says.
struct TileServer : IMinesBackend {
  bool GetMapOnlineTileData(Ref<ArenaLeague>, int32_t) override { return false; }
  void StopMapRefresh() override {}
  void ListenToLeagueOwnerTiles(Ref<ArenaLeague>) override {}
  Task<OnlineTile> RefreshMine(Ref<ArenaLeague>, Ref<Mine>) override { co_return OnlineTile{}; }
  Task<OnlineTile> SaveCharactersToOnlineTile(Ref<ArenaLeague>, const OverworldLocation&,
                                              const std::vector<CharacterDTO>&) override {
    co_return OnlineTile{};
  }
  Task<BackendResult<int32_t>> NotifyCollectedMine(const ArenaLeague&, const OverworldLocation&) override {
    co_return 0;
  }
  Task<std::optional<int64_t>> StartTileBattle(const ArenaLeague&, const OverworldLocation&,
                                               const EnergyUsageLog&) override {
    co_return std::nullopt;
  }
  Task<bool> UpgradeTile(const ArenaLeague&, const OverworldLocation&) override { co_return false; }
  Task<bool> UseItemWithTile(const ArenaLeague&, const OverworldLocation& location,
                             const ConsumableItemData& item) override {
    asked.push_back({location, item.itemID});
    co_return co_await answer.GetTask();
  }
  Task<bool> AbandonMine(const ArenaLeague&, const OverworldLocation&, const EnergyUsageLog&) override {
    co_return false;
  }
  Task<BackendResult<int32_t>> ValidateMineBeforeMatch(const ArenaLeague&, const OverworldLocation&,
                                                       const std::string&) override {
    co_return 0;
  }
  std::vector<std::pair<OverworldLocation, int32_t>> asked;
  TaskCompletionSource<bool> answer;
};

// The tournaments the player is in: one league, or none.
struct Leagues : IArenaManager {
  Ref<ArenaLeague> GetLeague(ArenaTypes) override { return league; }
  Ref<ArenaLeague> GetLeague(int32_t) override { return league; }
  std::vector<BattleRule> GetRulesForLocation(const OverworldLocation&) override { return {}; }
  int32_t GetLocalPlayerVictories() const override { return 0; }
  int32_t FriendsCount() const override { return 0; }
  void UpdateOnlineMineHeroes(const Ref<Mine>&) override {}
  Ref<ArenaLeague> league;
};

const OverworldLocation TOWER{3, 4, MAP_ID_FOREST_ARENA};

class TileItemUseTest : public PlayerTest {
 protected:
  void SetUp() override {
    container.BindReference<IMinesBackend>(server);
    container.BindReference<IArenaManager>(leagues);
    PlayerTest::SetUp();
    protection = DefineItem(ItemType::TileItem, ConsumableItemSystem::ITEM_ID_BUILDING_PROTECTION, 1);
    Me().AddDiamonds(1000);
  }

  void JoinTheForestsLeague() {
    leagues.league = MakeRef<ArenaLeague>(ArenaTypes::ForestArena, Session().LocalPlayer());
    leagues.league->data->group = "g";
    leagues.league->data->cycle = MakeRef<ArenaCycle>();
    leagues.league->data->cycle->id = "c";
    leagues.league->data->cycle->endTime = ToTimestamp(clock.Now()) + 3'600'000;
  }

  // Buys `amount` protections as the shop does, and asks for their use.
  Task<std::string> BuyAndUse(int32_t amount, OverworldLocation location = TOWER) {
    EXPECT_TRUE(protection->PurchaseItem(Me(), *protection, amount, true));
    return Get<TileItemUse>().Use(Weak<Player>(&Me()), protection, location, amount, true);
  }

  int32_t Held() { return Me().ItemAmount(ItemType::TileItem, ConsumableItemSystem::ITEM_ID_BUILDING_PROTECTION); }

  TileServer server;
  Leagues leagues;
  Ref<ConsumableItemData> protection;
};

TEST_F(TileItemUseTest, ItemsThatTheServerUsesOnTheBuildingLeaveTheInventoryOnceItHas) {
  JoinTheForestsLeague();
  const int64_t diamonds = Me().Diamonds();
  const Task<std::string> use = BuyAndUse(2);
  ASSERT_EQ(server.asked.size(), 1u);
  EXPECT_EQ(server.asked[0], std::make_pair(TOWER, ConsumableItemSystem::ITEM_ID_BUILDING_PROTECTION));
  EXPECT_EQ(Held(), 2) << "held until the server has them";
  const int saves = Session().saveRequests;

  server.answer.SetResult(true);
  EXPECT_EQ(Loop().Await(use), "");
  EXPECT_EQ(Held(), 0);
  EXPECT_LT(Me().Diamonds(), diamonds) << "paid";
  EXPECT_EQ(Session().saveRequests, saves + 1);
}

// Whatever keeps bought items from the building takes them away again and gives back their price.
TEST_F(TileItemUseTest, BoughtItemsThatCannotReachTheBuildingAreRefundedAndSayWhy) {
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
    server.answer = {};
    server.answer.SetResult(false);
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
  server.answer.SetResult(false);
  const int64_t diamonds = Me().Diamonds();
  EXPECT_EQ(Loop().Await(Get<TileItemUse>().Use(Weak<Player>(&Me()), protection, TOWER, 1, false)),
            TileItemUse::ERROR_TRY_AGAIN);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(TileItemUse::ERROR_TRY_AGAIN)));
  EXPECT_EQ(Held(), 1);
  EXPECT_EQ(Me().Diamonds(), diamonds);
}

}  // namespace
}  // namespace velmora
