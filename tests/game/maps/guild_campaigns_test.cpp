#include "core/json/archive.h"
#include "game/backend/campaigns/guild_campaign_dtos.h"
#include "game/backend/campaigns/random_area_data_dto.h"
#include "game/maps/areas/player_detached_random_areas_manager.h"
#include "game/maps/campaign/random_area.h"
#include "game/maps/spawning/campaign_enemy_spawn_probabilities.h"
#include "game/party/campaigns/current_campaign_holder.h"
#include "game/player/rewards/player_reward.h"
#include "support/online_test.h"

namespace velmora {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr int32_t MAP_ID = 10006;

// Two hexes side by side, of which the server lists the first.
class GuildCampaignsTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    GoOnline();
    Schedule(-1, 24);
    campaign.baseData.rank = 4;
    campaign.baseData.goals.resize(1);
    campaign.progressData.goals.resize(1);
    campaign.baseData.completionRewards = {
        MakeRef<UnadjustedPlayerRewardDTO>(UnadjustedPlayerRewardDTO{RewardType::diamond, 30, 0, 0, {}})};
    campaign.map.immutableState.resize(2);
    campaign.map.immutableState[1].x = 1;
    campaign.map.dynamicState = {{ServerTileState::Available, 100, "", 0, 0}};
    definition.baseMapId = MAP_ID;
    definition.campaigns.resize(1);
  }

  void Schedule(double fromHour, double toHour) {
    campaign.baseData.creationTime = InHours(fromHour);
    campaign.baseData.endTime = campaign.baseData.removalTime = InHours(toHour);
  }

  template <class Record>
  void Serve(const std::string& function, const Record& record) {
    Server().Reply("guildCampaigns-" + function, Json::parse(ToJson(record)));
  }

  Ref<DetachedRandomArea> Open(const std::string& id) {
    Serve("getOrCreateCampaign", campaign);
    Serve("getCampaignDefinition", definition);
    Serve("getCampaignDynamicData", update);
    return Loop().Await(Guild().GetOrLoadRandomArea({DetachedRandomAreaType::GuildCampaign, id}));
  }

  PlayerDetachedRandomAreasManager& Guild() { return Me().DetachedRandomAreasManager(); }
  Ref<Campaign> Current() { return Guild().FindArea(MAP_ID)->GetCampaign(); }
  std::vector<CampaignHexState> States() { return Select(Current()->HexMap()->hexes, &CampaignMapHexData::state); }
  std::vector<std::string> SavedIds() {
    return Select(Me().Data().detachedRandomAreas, [](const auto& area) { return area->id.id; });
  }

  FullCampaignDto campaign;
  RandomAreaDataDTO definition;
  CampaignDynamicDto update;
};

TEST_F(GuildCampaignsTest, ACampaignIsLoadedOnceAndThenRefreshed) {
  const auto area = Open("a");
  EXPECT_THAT(States(), ElementsAre(CampaignHexState::Available, CampaignHexState::Blocked));
  EXPECT_EQ(Current()->MapLevel(), 4);
  EXPECT_EQ(Current()->data->goalReward->amount, 30);
  EXPECT_EQ(Guild().GetActiveRandomArea(), area);

  update.tiles = {{ServerTileState::Collected, 200, "friend", 1, 0}};
  update.progressData.completionTime = 200;
  EXPECT_EQ(Open("a"), area);
  EXPECT_THAT(Server().Calls("guildCampaigns-getOrCreateCampaign"), SizeIs(1));
  EXPECT_TRUE(area->eventData->isCompleted);

  Session().Reload();
  EXPECT_THAT(States(), ElementsAre(CampaignHexState::Blocked, CampaignHexState::Done));
  EXPECT_EQ(Current()->progress->lastOnlineUpdateTime, 200);
}

TEST_F(GuildCampaignsTest, UnusableRecordsAreRefusedAndChangeNothing) {
  Open("a");
  update.tiles = {{ServerTileState::Completed, 200, "", 0, 0}, {static_cast<ServerTileState>(9), 200, "", 1, 0}};
  EXPECT_ANY_THROW(Open("a"));
  definition.campaigns.clear();
  EXPECT_ANY_THROW(Open("b"));
  campaign.baseData.completionRewards.clear();
  EXPECT_ANY_THROW(Open("c"));

  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("tile state"), HasSubstr("no level"), HasSubstr("no completion reward")));
  EXPECT_THAT(SavedIds(), ElementsAre("a"));
  EXPECT_THAT(States(), ElementsAre(CampaignHexState::Available, CampaignHexState::Blocked));
}

TEST_F(GuildCampaignsTest, TheLatestCampaignHoldsTheMapAndStartUpDropsThoseItOutlived) {
  Open("new");
  Schedule(-50, -20);
  Open("old");
  EXPECT_EQ(Guild().GetExistingDetachedRandomAreaByMap(MAP_ID)->id.id, "new");
  EXPECT_THAT(SavedIds(), ElementsAre("new", "old"));

  Session().Reload();
  EXPECT_EQ(Guild().GetExistingDetachedRandomAreaByMap(MAP_ID)->id.id, "new");
  EXPECT_THAT(SavedIds(), ElementsAre("new"));
  Me().PurgeGuildCampaignSavedData();
  EXPECT_TRUE(Guild().Areas().empty());
}

TEST_F(GuildCampaignsTest, AnAbandonedTileTakesTheServersWordUnlessThatIsOlder) {
  Open("a");
  CurrentCampaignHolder holder(Guild().FindArea(MAP_ID), Current(), Current()->GetHex({0, 0}));
  holder.SetCurrentPartyLocation(true);
  const auto abandon = [&](int64_t timestamp) {
    Serve("abandonTile", TileOperationResultDto{true, {ServerTileState::Available, timestamp, "", 0, 0}});
    holder.PlayerAbandonedHex();
    Settle();
    return holder.tile->state;
  };
  EXPECT_EQ(abandon(99), CampaignHexState::InProgress);
  EXPECT_EQ(abandon(100), CampaignHexState::Available);
}

TEST(CampaignEnemySpawnProbabilitiesTest, ABandHoldsBothItsEndsAndALevelIsAFractionOfARank) {
  const CampaignEnemySpawnProbabilities band{.startRange = {.rank = 2, .level = 100},
                                             .endRange = {.rank = 3, .level = 0}};
  const struct {
    int32_t rank, level;
    bool eligible;
  } cases[] = {{2, 99, false}, {2, 100, true}, {2, 9999, true}, {3, 0, true}, {3, 1, false}, {1, 15000, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(band.IsEligible(CampaignDescriptor::JoinRankLevelScore(c.rank, c.level)), c.eligible)
        << "rank " << c.rank << ", level " << c.level;
  }
}

}  // namespace

}  // namespace velmora
