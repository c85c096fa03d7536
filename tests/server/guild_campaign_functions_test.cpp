/*
 * Plays guild campaigns through a test server: members share one map, claim, complete and abandon
 * its tiles, and hear the changes through a database listener. The content is generated here with
 * dates relative to NOON, so a test reaches a campaign's end or removal by advancing the clock.
 * The helpers read the map afresh from the server on each call, since any step may change which
 * tiles are open. The last two tests need no server and check the loading of campaign kinds and
 * the listing of their rounds.
 */
#include "game/backend/gateway/error_codes.h"
#include "server/wire_test.h"

namespace velmora::server {
namespace {

using ErrorCodes::General::MissingParam;
using ErrorCodes::General::PermissionDenied;
using ErrorCodes::Guilds::NotAMember;
using testing::Contains;
using testing::ElementsAre;

constexpr int64_t HOUR = 60 * 60 * 1000;
// The fixture's clock stands at noon of this day.
constexpr int64_t NOON = 1710331200000;
// A campaign's id is guild_, the id of its kind and the number of its round, joined by
// underscores.
constexpr char WOODS[] = "guild_Woods_0";

// The numbers are those found in the server's JSON. Both enums are unscoped so that their values
// compare directly with JSON numbers.
enum State { Blocked = 0, Locked = 1, Available = 2, InProgress = 3, Completed = 4 };
enum Change { Claimed = 0, TileCompleted = 1, Revealed = 2, MadeAvailable = 3, Kicked = 4 };

// One kind that runs from yesterday for three days, and one that begins tomorrow.
std::string Kinds() {
  const auto kind = [](const std::string& id, int64_t start, int64_t end) {
    return Json{{"id", id},
                {"shortTitle", id + " raid"},
                {"startTime", start},
                {"endTime", end},
                {"removalHours", 24},
                {"rank", 3},
                {"completionRewards", {{{"rewardType", "diamond"}, {"amount", 60}}}},
                {"tileReward", {{"rewardType", "gold"}, {"amount", 400}}},
                {"area",
                 {{"baseMapId", 10006},
                  {"battleScenery", "Haunted"},
                  {"campaigns",
                   {{{"id", 1},
                     {"campaignMapWidth", 4},
                     {"campaignMapHeight", 5},
                     {"overrideMaxLevel", 18},
                     {"minSize", 10}}}}}}};
  };
  // Two objects in one pair of braces make a JSON array, which is the form the content file needs.
  // Woods is already running at NOON and Cove begins 24 hours later.
  return Json{kind("Woods", NOON - 24 * HOUR, NOON + 48 * HOUR), kind("Cove", NOON + 24 * HOUR, NOON + 48 * HOUR)}
      .dump();
}

class GuildCampaignFunctionsTest : public WireTest {
 protected:
  GuildCampaignFunctionsTest() : WireTest(LoadWith({{"guild_campaigns.json", Kinds()}})) {
    for (Peer* player : {&ann, &bob, &cat}) player->SaveRecord("Player");
    const Json fields = {{"name", "Wolves"},  {"description", ""},         {"requiredPower", 0}, {"joinType", 0},
                         {"bannerSymbol", 0}, {"bannerColor", "FF0000FF"}, {"bannerShape", 0}};
    guildId = ann.Call("guilds-create", fields)["guildId"];
    EXPECT_EQ(bob.Call("guilds-join", {{"guildId", guildId}}), DONE);
  }

  // Uses nothing of the tile but its place, so a tile from an earlier reply will do even if its
  // state has changed. For x 2 and y 3 the location is 2,3.
  static Json Tile(Peer& player, const std::string& function, const Json& tile, const std::string& id = WOODS) {
    return player.Call("guildCampaigns-" + function, {{"campaignId", id},
                                                      {"location", std::to_string(tile["x"].get<int>()) + "," +
                                                                       std::to_string(tile["y"].get<int>())}});
  }
  // The tiles that a member sees, by their place.
  static std::map<std::pair<int, int>, Json> Tiles(Peer& player) {
    // Keyed by x and then y, so FirstOf picks the same tile whatever order the server lists them
    // in.
    std::map<std::pair<int, int>, Json> tiles;
    const Json dynamic = player.Call("guildCampaigns-getCampaignDynamicData", {{"campaignId", WOODS}});
    for (const Json& tile : dynamic["tiles"]) tiles[{tile["x"], tile["y"]}] = tile;
    return tiles;
  }
  static Json FirstOf(Peer& player, State state) {
    for (const auto& [place, tile] : Tiles(player)) {
      if (tile["state"] == state) return tile;
    }
    // Null means that no tile is in that state; callers test it with is_object before using the
    // place.
    return nullptr;
  }
  std::string Events() const { return "guilds/campaigns/" + guildId + "/cycles/Woods/" + WOODS + "/events"; }
  // The changes that a listener has heard, in order, as (change, state, member).
  static std::vector<Json> Heard(const Peer& player, int listener) {
    std::vector<Json> heard;
    for (const Json& event : player.events) {
      // An event whose value is no object is passed over and leaves the earlier list standing.
      if (event["listener"] != listener || !event["value"].is_object()) continue;
      // A value holds the whole list of changes, so the last one replaces what was collected
      // before.
      heard.clear();
      for (const auto& [key, change] : event["value"].items())
        heard.push_back({change["data"]["type"], change["data"]["tile"]["state"], change["data"]["tile"]["userId"]});
    }
    return heard;
  }
  Json Presentable(Peer& player) { return player.Call("guildCampaigns-getPresentableCampaigns")["items"]; }

  Peer cat{server};
  std::string guildId;
};

TEST_F(GuildCampaignFunctionsTest, MembersShareOneMapAndEachSeesTheTilesTheOthersClaimAndComplete) {
  const Json listed = Presentable(bob);
  ASSERT_EQ(listed.size(), 2u) << listed;
  EXPECT_EQ(listed[0]["id"], WOODS);
  EXPECT_EQ(listed[0]["startedForGuild"], false);
  EXPECT_EQ(listed[1]["startTime"], NOON + 24 * HOUR);
  // Cove is listed ahead of its start but cannot be created yet.
  EXPECT_EQ(bob.Call("guildCampaigns-getOrCreateCampaign", {{"campaignId", "guild_Cove_0"}}), PermissionDenied);

  const Json campaign = ann.Call("guildCampaigns-getOrCreateCampaign", {{"campaignId", WOODS}});
  ASSERT_TRUE(campaign.contains("map")) << campaign;
  // The second member's call returns the campaign that the first one made, equal in every field,
  // and does not draw a new map.
  EXPECT_EQ(bob.Call("guildCampaigns-getOrCreateCampaign", {{"campaignId", WOODS}}), campaign);
  // As the server keeps it, whole but for what befell it: the parts that the reply joins, and each tile that has been
  // seen, by its place.
  Json kept = Kept("guilds/campaigns/" + guildId + "/cycles/Woods/" + WOODS);
  ASSERT_TRUE(kept.contains("events"));
  kept.erase("events");
  Json seen = Json::array();
  for (const auto& [place, tile] : kept["tiles"].items()) {
    EXPECT_EQ(place, tile["x"].dump() + "," + tile["y"].dump());
    seen.push_back(tile);
  }
  // Compares order as well as content: the reply must list the tiles in the order in which their
  // places are kept.
  EXPECT_EQ(seen, campaign["map"]["dynamicState"]);
  kept.erase("tiles");
  // With events and tiles removed, the remainder is compared whole, so a field added to the stored
  // campaign has to be added here too.
  EXPECT_EQ(kept, (Json{{"base", campaign["baseData"]},
                        {"map",
                         {{"startPosition", campaign["map"]["startPosition"]},
                          {"immutableState", campaign["map"]["immutableState"]}}},
                        {"progress", campaign["progressData"]}}));
  EXPECT_EQ(bob.Call("guildCampaigns-getCampaignDefinition", {{"campaignId", WOODS}})["baseMapId"], 10006);
  EXPECT_EQ(campaign["baseData"]["endTime"], NOON + 48 * HOUR);
  // The end at NOON plus 48 hours, and the kind's 24 removalHours on top.
  EXPECT_EQ(campaign["baseData"]["removalTime"], NOON + 72 * HOUR);
  const Json start = campaign["map"]["startPosition"];
  EXPECT_EQ(FirstOf(bob, Available)["x"], start["x"]);
  // The creation writes changes of its own. One second later the listener's startAt lies past
  // them, so the first change it hears is ann's claim.
  clock.Advance(TimeSpan::FromSeconds(1));
  ASSERT_TRUE(bob.Ask(CloudOps::DB_LISTEN,
                      {{"listener", 1}, {"path", Events()}, {"query", {{"orderBy", "timestamp"}, {"startAt", Now()}}}})
                  .is_object());

  // One member at a time on a tile, and one tile at a time for a member.
  const Json first = Tile(ann, "claimTile", FirstOf(ann, Available));
  EXPECT_EQ(first["success"], true);
  EXPECT_EQ(first["tile"]["state"], InProgress);
  EXPECT_EQ(first["tile"]["userId"], ann.id);
  // A claim that fails still returns the tile as it stands, with its holder, and changes nothing.
  EXPECT_EQ(Tile(bob, "claimTile", first["tile"]), (Json{{"success", false}, {"tile", first["tile"]}}));
  EXPECT_EQ(Tile(bob, "completeTile", first["tile"])["success"], false);
  EXPECT_EQ(Tile(bob, "abandonTile", first["tile"])["success"], false);
  EXPECT_EQ(FirstOf(bob, InProgress), first["tile"]);

  clock.Advance(TimeSpan::FromMinutes(5));
  const Json won = Tile(ann, "completeTile", first["tile"]);
  EXPECT_EQ(won["success"], true);
  EXPECT_EQ(won["tile"]["state"], Completed);
  // The timestamp is the moment of completion, five minutes after the claim; without the advance
  // the two could not be told apart.
  EXPECT_EQ(won["tile"]["timestamp"], Now());
  // The way opens around it, for everybody.
  const Json next = FirstOf(bob, Available);
  ASSERT_TRUE(next.is_object());
  EXPECT_EQ(Tile(bob, "claimTile", next)["success"], true);
  // Bob still holds a tile, so a second one is refused. This needs two open tiles after the first
  // win, since Tile reads the place of whatever FirstOf returns.
  EXPECT_EQ(Tile(bob, "claimTile", FirstOf(bob, Available))["success"], false);
  EXPECT_EQ(Tile(bob, "abandonTile", next)["tile"]["state"], Available);

  const std::vector<Json> heard = Heard(bob, 1);
  EXPECT_EQ(heard.front(), (Json{Claimed, InProgress, ann.id}));
  // Other changes, such as tiles being revealed, may lie between these, so just the first and last
  // are checked by position.
  EXPECT_THAT(heard, Contains(Json{TileCompleted, Completed, ann.id}));
  EXPECT_THAT(heard, Contains(Json{Claimed, InProgress, bob.id}));
  // Giving up a tile is heard as MadeAvailable, and the member's id is empty again.
  EXPECT_EQ(heard.back(), (Json{MadeAvailable, Available, ""}));
  EXPECT_EQ(Presentable(bob)[0]["startedForGuild"], true);
  EXPECT_EQ(Presentable(bob)[0]["stats"]["completedTiles"], 1);
}

TEST_F(GuildCampaignFunctionsTest, OnlyMembersActAndOnlyOnTilesOfTheMapWhileItRuns) {
  ann.Call("guildCampaigns-getOrCreateCampaign", {{"campaignId", WOODS}});
  const Json start = FirstOf(ann, Available);
  for (const char* function : {"getOrCreateCampaign", "getCampaignDefinition", "getCampaignDynamicData"})
    EXPECT_EQ(cat.Call(std::string("guildCampaigns-") + function, {{"campaignId", WOODS}}), NotAMember) << function;
  EXPECT_EQ(cat.Call("guildCampaigns-getPresentableCampaigns"), NotAMember);
  EXPECT_EQ(Tile(cat, "claimTile", start), NotAMember);
  EXPECT_EQ(cat.Read("guilds/campaigns/" + guildId), DENIED);

  // In turn: no numbers, one number, three numbers, letters, and a place far off the 4 by 5 map.
  for (const char* location : {"", "1", "1,2,3", "a,b", "40,40"}) {
    EXPECT_EQ(ann.Call("guildCampaigns-claimTile", {{"campaignId", WOODS}, {"location", location}}), MissingParam)
        << location;
  }
  // In turn: a round that is not listed, a kind that does not exist, an id without its prefix and
  // number, and a valid id with a further path step.
  for (const char* id : {"guild_Woods_7", "guild_Nowhere_0", "Woods", "guild_Woods_0/x"})
    EXPECT_EQ(ann.Call("guildCampaigns-getOrCreateCampaign", {{"campaignId", id}}), MissingParam) << id;
  // A tile that nobody has seen yet cannot be claimed.
  const Json locked = FirstOf(ann, Locked);
  // The map may show no locked tile, in which case there is nothing to try.
  if (locked.is_object()) EXPECT_EQ(Tile(ann, "claimTile", locked)["success"], false);

  // After its end a campaign takes no more claims, but a tile under way may still be won until it is removed.
  EXPECT_EQ(Tile(ann, "claimTile", start)["success"], true);
  // This is exactly the end of the campaign, NOON plus 48 hours, so the end itself is already too
  // late for a claim.
  clock.Advance(TimeSpan::FromHours(48));
  // Tries an open tile if there is one, so that the refusal comes from the date; otherwise it
  // falls back on start, which ann holds.
  EXPECT_EQ(Tile(bob, "claimTile", FirstOf(bob, Available).is_object() ? FirstOf(bob, Available) : start)["success"],
            false);
  EXPECT_EQ(Tile(ann, "completeTile", start)["success"], true);
  EXPECT_EQ(Presentable(ann)[0]["closed"], true);
  // Now NOON plus 72 hours, the removal time: the id is no longer known, and the answer is the
  // same as for a made-up one.
  clock.Advance(TimeSpan::FromHours(24));
  EXPECT_EQ(ann.Call("guildCampaigns-getCampaignDynamicData", {{"campaignId", WOODS}}), MissingParam);
}

TEST_F(GuildCampaignFunctionsTest, AMemberWhoLeavesGivesUpTheirTileAndLosesTheCampaignAtOnce) {
  ann.Call("guildCampaigns-getOrCreateCampaign", {{"campaignId", WOODS}});
  // Ann listens to see the tile given up, and bob to see his own listener end.
  ASSERT_TRUE(ann.Ask(CloudOps::DB_LISTEN, {{"listener", 1}, {"path", Events()}}).is_object());
  ASSERT_TRUE(bob.Ask(CloudOps::DB_LISTEN, {{"listener", 2}, {"path", Events()}}).is_object());
  const Json start = FirstOf(bob, Available);
  ASSERT_EQ(Tile(bob, "claimTile", start)["success"], true);

  ASSERT_EQ(bob.Call("guilds-leave"), DONE);
  EXPECT_EQ(bob.events.back()["error"]["code"], DENIED);
  EXPECT_EQ(Tile(bob, "completeTile", start), NotAMember);
  EXPECT_EQ(bob.Call("guildCampaigns-getCampaignDynamicData", {{"campaignId", WOODS}}), NotAMember);
  // Leaving is told apart from giving up a tile by its own change, Kicked, but the tile is equally
  // open afterwards and ann can claim it.
  EXPECT_EQ(Heard(ann, 1).back(), (Json{Kicked, Available, ""}));
  EXPECT_EQ(Tile(ann, "claimTile", start)["success"], true);

  // The last member to leave takes the campaigns along.
  ASSERT_EQ(ann.Call("guilds-leave"), DONE);
  // Makes cat a member by hand. An outsider is denied this path, so only a member's read can show
  // that it is empty.
  Seed("users/" + cat.id + "/guild", {{"guildId", guildId}, {"rank", 0}});
  EXPECT_EQ(cat.Read("guilds/campaigns/" + guildId), nullptr);
}

TEST_F(GuildCampaignFunctionsTest, WinningEveryTileCompletesTheCampaignForTheGuild) {
  const Json campaign = ann.Call("guildCampaigns-getOrCreateCampaign", {{"campaignId", WOODS}});
  int won = 0;
  // The next tile is looked up after won has grown, so from the second tile on the member who
  // finds it is not the one who plays it: at won = 1 ann looks and bob plays. This also shows that
  // a tile opened by one is open to the other. The loop ends when nothing is Available.
  for (Json tile = FirstOf(ann, Available); tile.is_object(); tile = FirstOf(won % 2 ? ann : bob, Available)) {
    Peer& player = won % 2 ? bob : ann;
    ASSERT_EQ(Tile(player, "claimTile", tile)["success"], true);
    ASSERT_EQ(Tile(player, "completeTile", tile)["success"], true);
    ++won;
  }
  const Json dynamic = bob.Call("guildCampaigns-getCampaignDynamicData", {{"campaignId", WOODS}});
  EXPECT_EQ(dynamic["progressData"]["stats"]["completedTiles"], won);
  EXPECT_EQ(dynamic["progressData"]["stats"]["totalTiles"], won);
  // The clock has not moved during the test, so the time of the last win equals Now.
  EXPECT_EQ(dynamic["progressData"]["completionTime"], Now());
  EXPECT_EQ(dynamic["progressData"]["goals"][0]["status"], 1);
  // The goal set at creation already counted the tiles that can be won, which is the number the
  // loop reached.
  EXPECT_EQ(campaign["baseData"]["goals"][0]["amount"], won);
  // Every tile of the map is won or blocked, and shows.
  EXPECT_EQ(dynamic["tiles"].size(), campaign["map"]["immutableState"].size());
  for (const Json& tile : dynamic["tiles"])
    EXPECT_THAT((std::vector<Json>{Blocked, Completed}), Contains(tile["state"]));
}

TEST(GuildCampaignContentTest, AKindWhoseNameDatesOrMapDoNotFitIsRefused) {
  // The first kind, Woods, which the fixture above loads without complaint, so a refusal below
  // comes from the one value changed.
  const Json good = Json::parse(Kinds())[0];
  // The underscore in the first name would clash with those that separate the parts of a
  // campaign's id. The end date equals the start, so the campaign would last no time at all.
  const std::vector<std::pair<std::string, Json>> faults = {{"/id", "Dark_Woods"},
                                                            {"/endTime", NOON - 24 * HOUR},
                                                            {"/area/campaigns/0/campaignMapWidth", 1},
                                                            {"/area/campaigns", Json::array()},
                                                            {"/area/campaigns/0/minSize", 0},
                                                            {"/completionRewards", Json::array()},
                                                            {"/removalHours", -1}};
  for (const auto& [pointer, value] : faults) {
    // A fresh copy for each entry keeps the changes from adding up.
    Json kind = good;
    kind[Json::json_pointer(pointer)] = value;
    EXPECT_ANY_THROW(LoadWith({{"guild_campaigns.json", Json::array({kind}).dump()}})) << pointer;
  }
  // The same valid kind twice is refused for its repeated id.
  EXPECT_ANY_THROW(LoadWith({{"guild_campaigns.json", Json::array({good, good}).dump()}}));
}

TEST(GuildCampaignContentTest, AWeeklyKindListsItsRoundAndTheLastOneUntilThatIsRemoved) {
  // Round n runs from day 7n to day 7n + 3 and is removed a day later, at 7n + 4.
  GuildCampaignKind kind{.id = "Woods", .startTime = 0, .endTime = 3 * 24 * HOUR, .repeatDays = 7, .removalHours = 24};
  const auto ids = [&](int64_t now) {
    std::vector<std::string> listed;
    for (const GuildCampaignRound& round : GuildCampaignRounds::ListedAt({kind}, now))
      listed.push_back(round.campaignId);
    return listed;
  };
  EXPECT_THAT(ids(HOUR), ElementsAre("guild_Woods_0"));
  // An hour after round 0 ended it is still listed, because it has not been removed, and round 1
  // is announced beside it.
  EXPECT_THAT(ids(3 * 24 * HOUR + HOUR), ElementsAre("guild_Woods_0", "guild_Woods_1"));
  // Day 4 is exactly the removal time of round 0, and it is already gone at that moment.
  EXPECT_THAT(ids(4 * 24 * HOUR), ElementsAre("guild_Woods_1"));
  // One millisecond after day 10, the end of round 1, the pattern repeats with round 2.
  EXPECT_THAT(ids(10 * 24 * HOUR + 1), ElementsAre("guild_Woods_1", "guild_Woods_2"));
  const auto round = GuildCampaignRounds::Find({kind}, "guild_Woods_1", 8 * 24 * HOUR);
  ASSERT_TRUE(round.has_value());
  EXPECT_EQ(round->startTime, 7 * 24 * HOUR);
  // On day 8 round 1 is still running, so round 2 is not listed yet and cannot be found by its id.
  EXPECT_FALSE(GuildCampaignRounds::Find({kind}, "guild_Woods_2", 8 * 24 * HOUR));
}

}  // namespace
}  // namespace velmora::server
