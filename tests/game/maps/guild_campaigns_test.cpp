/*
 * Checks how guild campaigns sent by a server become areas the player holds, and how they are
 * refreshed, saved, dropped and mapped. The fixture keeps the three server records as fields; a
 * test edits them and calls Open, which serves them as JSON and asks the player's area manager for
 * a campaign by id. Results are read back through the manager and the save data, often after a
 * session reload, to show what was kept. The last tests leave the manager out and check the
 * mappers and the enemy level bands on their own.
 */
#include "core/json/archive.h"
#include "game/campaigns/random_area.h"
#include "game/campaigns/records/campaign_enemy_spawn_probabilities.h"
#include "game/campaigns/strategies/current_campaign_holder.h"
#include "game/campaigns/wire/campaign_mappers.h"
#include "game/campaigns/wire/guild_campaign_dtos.h"
#include "game/campaigns/wire/random_area_data_dto.h"
#include "game/maps/areas/player_detached_random_areas_manager.h"
#include "game/rewards/records/player_reward.h"
#include "support/online_test.h"

namespace velmora {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Shared by all campaigns a test opens, so several of them can compete for one map.
constexpr int32_t MAP_ID = 10006;

// Two hexes side by side, of which the server lists the first.
class GuildCampaignsTest : public OnlineTest {
 protected:
  // Prepares a campaign that loads without complaint. It must have at least one completion reward
  // and one level in its definition; without either, opening it is refused.
  void SetUp() override {
    OnlineTest::SetUp();
    GoOnline();
    // Already running for an hour, with a day to go.
    Schedule(-1, 24);
    campaign.baseData.rank = 4;
    // The goals and the progress on them are separate lists and are given the same length.
    campaign.baseData.goals.resize(1);
    campaign.progressData.goals.resize(1);
    campaign.baseData.completionRewards = {
        MakeRef<UnadjustedPlayerRewardDTO>(UnadjustedPlayerRewardDTO{RewardType::diamond, 30, 0, 0, {}})};
    campaign.map.immutableState.resize(2);
    // The first hex keeps its default place (0,0), so the two lie next to each other.
    campaign.map.immutableState[1].x = 1;
    // State, timestamp, player, x and y. The timestamp of 100 is what later server answers about
    // this hex are measured against. The second hex is not listed and therefore loads as Blocked.
    campaign.map.dynamicState = {{ServerTileState::Available, 100, "", 0, 0}};
    definition.baseMapId = MAP_ID;
    definition.campaigns.resize(1);
  }

  // Hours are counted from now and may be negative. End and removal fall together, so a campaign
  // whose end has passed is also due to be dropped.
  void Schedule(double fromHour, double toHour) {
    campaign.baseData.creationTime = InHours(fromHour);
    campaign.baseData.endTime = campaign.baseData.removalTime = InHours(toHour);
  }

  // The record goes through its own JSON form and back, so the tests cover the wire format as well
  // as the logic behind it.
  template <class Record>
  void Serve(const std::string& function, const Record& record) {
    Server().Reply("guildCampaigns-" + function, Json::parse(ToJson(record)));
  }

  // All three replies are set each time, because the calls made depend on whether the campaign is
  // loaded already: a new one is fetched whole, a known one only asks for its dynamic data. Edits
  // to the fields take effect with the next Open.
  Ref<DetachedRandomArea> Open(const std::string& id) {
    Serve("getOrCreateCampaign", campaign);
    Serve("getCampaignDefinition", definition);
    Serve("getCampaignDynamicData", update);
    return Loop().Await(Guild().GetOrLoadRandomArea({DetachedRandomAreaType::GuildCampaign, id}));
  }

  PlayerDetachedRandomAreasManager& Guild() { return Me().DetachedRandomAreasManager(); }
  // Looks the campaign up anew on each call, which keeps it right after a reload. Some area must
  // hold the map, as the result of the search is used unchecked.
  Ref<Campaign> Current() { return Guild().FindArea(MAP_ID)->GetCampaign(); }
  // In the order of the hexes: (0,0) first, then (1,0).
  std::vector<CampaignHexState> States() { return Select(Current()->HexMap()->hexes, &CampaignMapHexData::state); }
  // Read from the save data and not from the manager, to show what would survive a restart.
  std::vector<std::string> SavedIds() {
    return Select(Me().Data().detachedRandomAreas, [](const auto& area) { return area->id.id; });
  }

  FullCampaignDto campaign;
  RandomAreaDataDTO definition;
  CampaignDynamicDto update;
};

// The second Open returns the same area object and does not fetch the campaign again; just the
// tiles and the progress are brought up to date.
TEST_F(GuildCampaignsTest, ACampaignIsLoadedOnceAndThenRefreshed) {
  const auto area = Open("a");
  EXPECT_THAT(States(), ElementsAre(CampaignHexState::Available, CampaignHexState::Blocked));
  EXPECT_EQ(Current()->MapLevel(), 4);
  EXPECT_EQ(Current()->data->goalReward->amount, 30);
  EXPECT_EQ(Guild().GetActiveRandomArea(), area);

  // The new list replaces the old one. Hex (1,0), collected by a friend, becomes Done, and (0,0),
  // no longer listed, falls back to Blocked.
  update.tiles = {{ServerTileState::Collected, 200, "friend", 1, 0}};
  update.progressData.completionTime = 200;
  EXPECT_EQ(Open("a"), area);
  EXPECT_THAT(Server().Calls("guildCampaigns-getOrCreateCampaign"), SizeIs(1));
  EXPECT_TRUE(area->eventData->isCompleted);

  // The states are read after a reload, so they come from what the refresh saved.
  Session().Reload();
  EXPECT_THAT(States(), ElementsAre(CampaignHexState::Blocked, CampaignHexState::Done));
  EXPECT_EQ(Current()->progress->lastOnlineUpdateTime, 200);
}

// Three faults in turn: an unknown tile state in a refresh, a definition without a level, and a
// campaign without a completion reward. Each must throw, log one error and leave campaign "a" as
// it was.
TEST_F(GuildCampaignsTest, UnusableRecordsAreRefusedAndChangeNothing) {
  Open("a");
  // The first entry is valid and stands before the bad one. It must not be applied either, so the
  // whole list has to be checked before any hex is changed.
  update.tiles = {{ServerTileState::Completed, 200, "", 0, 0}, {static_cast<ServerTileState>(9), 200, "", 1, 0}};
  EXPECT_ANY_THROW(Open("a"));
  definition.campaigns.clear();
  EXPECT_ANY_THROW(Open("b"));
  // The definition still has no level at this point, yet the error names the reward, so the reward
  // is checked first.
  campaign.baseData.completionRewards.clear();
  EXPECT_ANY_THROW(Open("c"));

  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("tile state"), HasSubstr("no level"), HasSubstr("no completion reward")));
  EXPECT_THAT(SavedIds(), ElementsAre("a"));
  // Hex (0,0) is still Available and not completed: the refused update left no trace.
  EXPECT_THAT(States(), ElementsAre(CampaignHexState::Available, CampaignHexState::Blocked));
}

// The campaign opened last is not the one that holds the map: "old" ended 20 hours ago, while
// "new" still runs. Both stay saved until a reload drops the outlived one.
TEST_F(GuildCampaignsTest, TheLatestCampaignHoldsTheMapAndStartUpDropsThoseItOutlived) {
  Open("new");
  Schedule(-50, -20);
  Open("old");
  EXPECT_EQ(Guild().GetExistingDetachedRandomAreaByMap(MAP_ID)->id.id, "new");
  EXPECT_THAT(SavedIds(), ElementsAre("new", "old"));

  Session().Reload();
  EXPECT_EQ(Guild().GetExistingDetachedRandomAreaByMap(MAP_ID)->id.id, "new");
  EXPECT_THAT(SavedIds(), ElementsAre("new"));
  // Purging removes running campaigns too, so no area is left.
  Me().PurgeGuildCampaignSavedData();
  EXPECT_TRUE(Guild().Areas().empty());
}

// The hex was loaded with timestamp 100. An answer stamped 99 is older and is ignored; one stamped
// 100 is as new and is accepted, so the comparison must let equal times through.
TEST_F(GuildCampaignsTest, AnAbandonedTileTakesTheServersWordUnlessThatIsOlder) {
  Open("a");
  CurrentCampaignHolder holder(Guild().FindArea(MAP_ID), Current(), Current()->GetHex({0, 0}));
  // Puts the party on the hex, which makes it InProgress, the state the first check expects to
  // find unchanged.
  holder.SetCurrentPartyLocation(true);
  const auto abandon = [&](int64_t timestamp) {
    Serve("abandonTile", TileOperationResultDto{true, {ServerTileState::Available, timestamp, "", 0, 0}});
    holder.PlayerAbandonedHex();
    // The server is answered asynchronously, so the state is read once the pending work has run.
    Settle();
    return holder.tile->state;
  };
  // The older answer has to be tried first: after the accepted one, the hex would no longer be
  // InProgress.
  EXPECT_EQ(abandon(99), CampaignHexState::InProgress);
  EXPECT_EQ(abandon(100), CampaignHexState::Available);
}

// Every figure the server sends distinct from the others, so that one copied into another's place shows.
TEST_F(GuildCampaignsTest, TheServersDefinitionBecomesTheAreaAndItsLevelFieldByField) {
  const auto reward = [](int32_t amount) {
    return MakeRef<UnadjustedPlayerRewardDTO>(UnadjustedPlayerRewardDTO{RewardType::diamond, amount, 0, 0, {}});
  };
  RandomAreaDataDTO area;
  area.baseMapId = 10101;
  area.sortingOrder = 3;
  area.exitDirection = Direction::West;
  area.mapType = OverworldMapType::Island;
  area.battleScenery = BattleScenery::Desert;
  area.areaName = "Sunken Reach";
  area.vehicleType = OverworldVehicleType::Ship;
  area.faction = CharacterFaction::Pirates;
  area.terrainBaseType = OverworldTerrainBaseType::Sand;
  area.overlayData.resize(2);
  area.roomSize = {4, 9};
  area.mapWall = 17;
  area.linkFromLocation = {5, 6, 1002};
  area.linkVehicleNumber = 2;
  area.shouldCorridorsOverride = true;
  area.predefinedConnections = {OverworldTerrainBaseType::Water, OverworldTerrainBaseType::Grass};
  area.exploreRewardBundle = "guildExplore";
  area.godforsakenRewardBundle = "guildGodforsaken";
  CampaignDataDTO& level = area.campaigns.emplace_back();
  level.name = "The Reach";
  level.enemies = {{"Pirate", 40, {1, 5}, 2, 30}, {"Skeleton", 41, {3, 8}, 1, 70}};
  level.enemyRank = 3;
  level.enemyAscensionLevel = 2;
  level.baseEnemyLevel = 11;
  level.enemyLevelPerStageLevel = 1.5f;
  level.baseEnemyAmount = 4;
  level.enemiesPerStageLevel = 0.25f;
  level.minPartySize = 2;
  level.maxPartySize = 5;
  level.exploreRewardBundle = "levelExplore";
  level.campaignMapWidth = 12;
  level.campaignMapHeight = 14;
  level.battleRules.resize(1);
  level.overrideMaxLevel = 60;
  level.minSize = 7;
  // Sent as FindItem, while the mapped level is expected to read ClearAll: the victory condition
  // is not taken from this field.
  level.victoryCondition = CampaignVictoryConditionType::FindItem;
  level.scales = {.diamonds = 0.1f, .gold = 0.2f, .orbs = 0.3f, .xp = 0.4f};
  DetachedRandomAreaEventData event;
  // Differs from the level's enemyRank of 3. The mapped map level has to be 9, taken from the
  // event and not from the definition.
  event.rank = 9;
  // Two rewards with different amounts, so that the choice between them can be seen.
  event.completionRewards = {MakeRef<UnAdjustedPlayerReward>(UnAdjustedPlayerReward{*reward(25)}),
                             MakeRef<UnAdjustedPlayerReward>(UnAdjustedPlayerReward{*reward(50)})};

  // The area needs both sources: the definition describes land and level, the event gives the rank
  // and the rewards.
  const auto mapped = Get<ModelMapper>().MapTo<GuildAreaSource, Ref<RandomAreaData>>({area, event});
  EXPECT_EQ(mapped->areaType, AreaType::Guild);
  EXPECT_EQ(std::tuple(mapped->baseMapId, mapped->sortingOrder, mapped->exitDirection, mapped->mapType,
                       mapped->battleScenery, mapped->areaName, mapped->vehicleType, mapped->faction),
            std::tuple(10101, 3, Direction::West, OverworldMapType::Island, BattleScenery::Desert, "Sunken Reach",
                       OverworldVehicleType::Ship, CharacterFaction::Pirates));
  EXPECT_EQ(
      std::tuple(mapped->terrainBaseType, mapped->overlayData.size(), mapped->roomSize.min, mapped->roomSize.max,
                 mapped->mapWall, mapped->linkFromLocation, mapped->linkVehicleNumber, mapped->shouldCorridorsOverride,
                 mapped->predefinedConnections, mapped->exploreRewardBundle, mapped->godforsakenRewardBundle),
      std::tuple(OverworldTerrainBaseType::Sand, 2, 4, 9, 17, OverworldLocation{5, 6, 1002}, 2, true,
                 area.predefinedConnections, "guildExplore", "guildGodforsaken"));

  const Ref<CampaignData>& mappedLevel = mapped->overrideCampaignData;
  // Stops the test here if the level is missing, as everything below reads from it.
  ASSERT_TRUE(mappedLevel);
  EXPECT_EQ(std::tuple(mappedLevel->name, mappedLevel->exploreRewardBundle, mappedLevel->campaignMapWidth,
                       mappedLevel->campaignMapHeight, mappedLevel->battleRules.size(), mappedLevel->mapLevel,
                       mappedLevel->victoryCondition, mappedLevel->explicitMaxLevel, mappedLevel->explicitMinSize),
            std::tuple("The Reach", "levelExplore", 12, 14, 1, 9, CampaignVictoryConditionType::ClearAll, 60, 7));
  // Floats are compared exactly, which holds as long as the mapping copies them without any
  // arithmetic.
  EXPECT_EQ(
      std::tuple(mappedLevel->diamondScales, mappedLevel->goldScales, mappedLevel->orbScales, mappedLevel->xpScales),
      std::tuple(0.1f, 0.2f, 0.3f, 0.4f));
  // The level's goal is the campaign's first completion reward.
  ASSERT_TRUE(mappedLevel->goalReward);
  EXPECT_EQ(std::pair(mappedLevel->goalReward->rewardType, mappedLevel->goalReward->amount),
            std::pair(RewardType::diamond, 25));

  const EnemiesData& enemies = mappedLevel->enemiesData;
  EXPECT_EQ(std::tuple(enemies.enemiesRank, enemies.enemiesAscensionLevel, enemies.baseEnemyLevel,
                       enemies.enemyLevelPerStageLevel, enemies.enemiesBaseAmount, enemies.enemiesPerStageLevel,
                       enemies.minEnemyPartySize, enemies.maxEnemyPartySize),
            std::tuple(3, 2, 11, 1.5f, 4, 0.25f, 2, 5));
  ASSERT_THAT(enemies.enemiesToGenerate, SizeIs(2));
  // The second entry is examined because it also shows that the order of the list is kept and that
  // entries do not all repeat the first.
  const EnemiesPerMapLevel& second = enemies.enemiesToGenerate[1];
  EXPECT_EQ(std::tuple(second.characterClass, second.characterId, second.mapLevelRange.min, second.mapLevelRange.max,
                       second.maxInParty, second.weight),
            std::tuple("Skeleton", 41, 3, 8, 1, 70));
}

// The amount of 300 and the bounds 100 and 400 are separate figures, each carried over as sent.
TEST_F(GuildCampaignsTest, ATilesRewardOverrideKeepsItsBoundsAndAnOverrideWithoutARewardHasNone) {
  CampaignRewardOverrideDTO dto{
      true,
      MakeRef<UnadjustedPlayerRewardDTO>(UnadjustedPlayerRewardDTO{RewardType::gold, 300, 0, 0, {}}),
      100,
      400,
      ObjectRarity::Epic,
      ChestFaction::Duviris};
  const auto& mapper = Get<ModelMapper>();
  const auto mapped = mapper.MapTo<CampaignRewardOverrideDTO, CampaignRewardOverride>(dto);
  EXPECT_EQ(std::tuple(mapped.isInitialized, mapped.minRewardValue, mapped.maxRewardValue, mapped.rewardRarity,
                       mapped.rewardFaction),
            std::tuple(true, 100, 400, ObjectRarity::Epic, ChestFaction::Duviris));
  ASSERT_TRUE(mapped.reward);
  EXPECT_EQ(std::pair(mapped.reward->rewardType, mapped.reward->amount), std::pair(RewardType::gold, 300));

  // A reward is optional in an override. Without one the mapping must give a null reward and not
  // fail on the missing record.
  dto.reward = nullptr;
  const auto bare = mapper.MapTo<CampaignRewardOverrideDTO, CampaignRewardOverride>(dto);
  EXPECT_FALSE(bare.reward);
}

// Rank and level are joined into one score, and the band is a range of such scores with both ends
// included: rank 2 level 100 and rank 3 level 0 are in, while one level below or above is out.
TEST(CampaignEnemySpawnProbabilitiesTest, ABandHoldsBothItsEndsAndALevelIsAFractionOfARank) {
  const CampaignEnemySpawnProbabilities band{.startRange = {.rank = 2, .level = 100},
                                             .endRange = {.rank = 3, .level = 0}};
  const struct {
    // The last case has a rank below the band, but its level is high enough to carry it in. With
    // 10000 levels to a rank, for instance, it scores 1 + 1.5 = 2.5, which lies between 2.01 and
    // 3.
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
