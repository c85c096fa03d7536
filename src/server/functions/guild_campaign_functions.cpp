/*
 * Keeps a guild's shared hex-map campaigns in the tree and lets the members claim, give up and
 * complete their tiles. The first member to open a running campaign has its map generated and
 * stored; later calls only read that map. A call is first resolved to a `Place`, the round and the
 * path of the guild's record, and reads and writes hang from that path. Tile operations load the
 * tile, check its state and holder, then write the tile and push an event together. Completing a
 * tile opens those around it, so the map unfolds from its start.
 */
#include "server/functions/guild_campaign_functions.h"

#include <nlohmann/json.hpp>
#include <random>
#include <unordered_map>
#include <unordered_set>

#include "core/json/archive.h"
#include "core/text/string_functions.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/gateway/error_codes.h"
#include "game/campaigns/map/a_star_campaign_hex_node.h"
#include "game/campaigns/wire/guild_campaign_dtos.h"
#include "game/data/consts/campaign_consts.h"
#include "server/content/server_content.h"
#include "server/database/tree_store.h"
#include "server/database/user_records.h"
#include "server/functions/function_registry.h"

namespace velmora::server {
namespace {

using ErrorCodes::General::MissingParam;
using ErrorCodes::General::PermissionDenied;
using ErrorCodes::Guilds::NotAMember;
using Tile = CampaignMapDynamicDto;
using ChangeType = CampaignTileChangedEventType;
namespace CampaignParams = ServerContract::Params::GuildCampaigns;
namespace Steps = ServerContract::Paths::Steps;

const TreePath CAMPAIGNS(ServerContract::Paths::GUILDS_CAMPAIGNS);

// A guild's campaign as the server keeps it: what it began with, its map's start and hexes (under the keys of
// `CampaignMapDto`), its progress, and each tile that has been seen, by "{col},{row}", which change apart.
struct StoredCampaign {
  struct Keys {
    static constexpr char BASE[] = "base";
    static constexpr char MAP[] = "map";
    static constexpr char PROGRESS[] = "progress";
    // Absent from what `Create` sets at first; the entries come as tiles are revealed.
    static constexpr char TILES[] = "tiles";
  };
};
using Kept = StoredCampaign::Keys;
using MapKeys = CampaignMapDto::Keys;
constexpr int32_t HOLE_PCT = 10;
// Counts the last, plain attempt: 19 random ones, then that one.
constexpr int32_t MAP_ATTEMPTS = 20;

template <class Record>
Json AsJson(const Record& record) {
  // Goes through the record's own text form, so that the tree holds the same keys that `FromJson`
  // reads back in `As`.
  return Json::parse(ToJson(record));
}

template <class Record>
Record As(const Json& json) {
  Expected<Record> record = FromJson<Record>(json.dump());
  // Not a `CloudError`, so the registry does not turn it into a refusal: the fault is in the
  // stored data, not in the call.
  if (!record) throw std::runtime_error("A stored guild campaign could not be read: " + record.Error());
  return std::move(*record);
}

// Column -3 and row 2 give "-3,2".
std::string TileKey(OffsetCoord cell) { return std::to_string(cell.col) + "," + std::to_string(cell.row); }

// The same map for the same guild and campaign, whichever member opens it first.
uint32_t Seed(const std::string& text) {
  // FNV-1a over the bytes, wrapping at 32 bits. Unlike std::hash, its result is the same with any
  // standard library. The cast keeps bytes above 127 from being sign-extended.
  uint32_t hash = 2166136261u;
  for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return hash;
}

struct GeneratedMap {
  OffsetCoord start;
  // Every hex of the map, in the order of a walk from the start, with the blocked ones that touch it.
  std::vector<CampaignMapStaticDto> hexes;
  // The blocked ones of `hexes` again, by cell, so that `Create` can tell them apart without a
  // search.
  std::unordered_set<OffsetCoord> blocked;
};

// Scatters open, blocked and missing hexes, starts in the first row and keeps what can be walked to from there.
GeneratedMap Generate(int32_t width, int32_t height, uint32_t seed) {
  // The ranges are half open and centred on zero: a width of 7 gives columns -3 to 3, a width of 6
  // gives -3 to 2.
  const int32_t colMin = -(width / 2), colMax = width - width / 2;
  const int32_t rowMin = -(height / 2), rowMax = height - height / 2;
  std::mt19937 random(seed);
  // Draws 0 to 99, so that `roll() < 10` holds for 10 values in 100. All draws come from one
  // sequence: another order of loops or rolls gives another map for the same seed.
  const auto roll = [&] { return std::uniform_int_distribution<int32_t>(0, 99)(random); };
  GeneratedMap map;
  for (int32_t attempt = 0; attempt < MAP_ATTEMPTS; ++attempt) {
    // The last attempt has neither holes nor blocks, so that a map always comes.
    const bool plain = attempt == MAP_ATTEMPTS - 1;
    std::unordered_map<OffsetCoord, bool> cells;  // true for a blocked hex
    for (int32_t col = colMin; col < colMax; ++col) {
      for (int32_t row = rowMin; row < rowMax; ++row) {
        // A hole gets no entry at all, which the walk below takes as the end of the map.
        if (!plain && roll() < HOLE_PCT) continue;
        cells[{col, row}] = !plain && roll() < GameConsts::Campaign::HexMapGeneration::BLOCKED_HEX_PCT;
      }
    }
    std::vector<OffsetCoord> firstRow;
    for (int32_t col = colMin; col < colMax; ++col) {
      if (cells.contains({col, rowMin}) && !cells.at({col, rowMin})) firstRow.push_back({col, rowMin});
    }
    // Without an open hex in the first row there is nowhere to start, so the next attempt goes on
    // with the same random sequence.
    if (firstRow.empty()) continue;
    const OffsetCoord start = firstRow[std::uniform_int_distribution<size_t>(0, firstRow.size() - 1)(random)];
    std::vector<OffsetCoord> walk = {start};
    std::unordered_set<OffsetCoord> seen = {start};
    std::vector<OffsetCoord> edge;
    // A breadth-first walk in which `walk` is both the queue and the result. It grows inside the
    // loop, so it is read by index: iterators would not survive a reallocation.
    for (size_t index = 0; index < walk.size(); ++index) {
      for (const OffsetCoord cell : AStarCampaignHexNode::CellsAround(walk[index])) {
        // `seen` takes blocked hexes too, so one that touches several open hexes is listed once.
        // They go to `edge` and are never walked from, so the way cannot lead through them.
        if (!cells.contains(cell) || !seen.insert(cell).second) continue;
        (cells.at(cell) ? edge : walk).push_back(cell);
      }
    }
    // An attempt needs open hexes for at least half of the area. For 9 by 7, which is 63, a walk
    // of 31 is dropped (62 < 63) and one of 32 is kept.
    if (static_cast<int32_t>(walk.size()) * 2 < width * height && !plain) continue;
    map.start = start;
    for (size_t index = 0; index < walk.size(); ++index)
      map.hexes.push_back(
          {.levelId = 0, .level = static_cast<int32_t>(index) + 1, .x = walk[index].col, .y = walk[index].row});
    // Level 0 marks a blocked hex for `IsBlocked`; the walked ones above count from 1, the start
    // being 1.
    for (const OffsetCoord cell : edge) {
      map.hexes.push_back({.levelId = 0, .level = 0, .x = cell.col, .y = cell.row});
      map.blocked.insert(cell);
    }
    break;
  }
  return map;
}

// Has no state but a reference to the content, and reads the tree anew in each call, so one const
// object serves all the functions registered below.
class Campaigns {
 public:
  explicit Campaigns(const ServerContent& content) : content(content) {}

  Json GetOrCreate(const FunctionCall& call) const {
    const Place place = Require(call);
    if (!call.tree.Has(place.path)) {
      // The time matters only for starting. A campaign that the guild has already started is still
      // returned after its end, as long as `Require` finds its round.
      if (call.now < place.round.startTime || call.now >= place.round.endTime)
        Refuse(PermissionDenied, "That campaign is not running.");
      Create(call.tree, place, call.now);
    }
    return Full(call.tree, place);
  }

  // Needs a guild and a known round, but not that the guild has started it.
  Json Definition(const FunctionCall& call) const { return AsJson(Require(call).round.kind->area); }

  // Leaves out the base and the map's hexes, which do not change once `Create` has stored them.
  Json Dynamic(const FunctionCall& call) const {
    const Place place = RequireStarted(call);
    return {{CampaignDynamicDto::Keys::PROGRESS_DATA, call.tree.Get(place.path / Kept::PROGRESS)},
            {CampaignDynamicDto::Keys::TILES, Tiles(call.tree, place)}};
  }

  Json Presentable(const FunctionCall& call) const {
    const std::string guildId = RequireGuild(call);
    Json listed = Json::array();
    for (const GuildCampaignRound& round : GuildCampaignRounds::ListedAt(content.guildCampaigns, call.now)) {
      const TreePath path = PathOf(guildId, round);
      const bool started = call.tree.Has(path);
      // A campaign closes at its end time exactly, the same moment from which `GetOrCreate` no
      // longer starts one.
      GuildCampaignPresentableDto entry{.id = round.campaignId,
                                        .startedForGuild = started,
                                        .closed = round.endTime <= call.now,
                                        .shortTitle = round.kind->shortTitle,
                                        .startTime = round.startTime,
                                        .endTime = round.endTime,
                                        .removalTime = round.removalTime,
                                        .rank = round.kind->rank,
                                        .battleScenery = round.kind->area.battleScenery};
      // Only a started campaign has a progress record to read; the others keep the default stats.
      if (started) entry.stats = As<CampaignProgressDto>(call.tree.Get(path / Kept::PROGRESS)).stats;
      listed.push_back(AsJson(entry));
    }
    return {{ServerContract::Replies::ITEMS, listed}};
  }

  Json Claim(const FunctionCall& call) const {
    return Operate(call, [&](Tile& tile, TreeStore& tree, const Place& place) {
      // Claiming one's own tile again succeeds without a new event, so a repeated call does no
      // harm. It stands before the end-time check and so holds after the end as well.
      if (tile.state == ServerTileState::InProgress && tile.userId == call.userId) return true;
      // The end stops new claims only. A tile claimed before it can still be completed or given up
      // until the removal time, which `Operate` checks.
      if (tile.state != ServerTileState::Available || call.now >= place.round.endTime) return false;
      // A member explores one tile of a campaign at a time.
      for (const Json& other : Tiles(tree, place)) {
        if (other.value(Tile::Keys::STATE, 0) == static_cast<int32_t>(ServerTileState::InProgress) &&
            other.value(Tile::Keys::USER_ID, "") == call.userId)
          return false;
      }
      Change(tree, place, tile, {ServerTileState::InProgress, call.now, call.userId, tile.x, tile.y},
             ChangeType::TileClaimed);
      return true;
    });
  }

  Json Abandon(const FunctionCall& call) const {
    return Operate(call, [&](Tile& tile, TreeStore& tree, const Place& place) {
      // Only the member who holds the tile can give it up; afterwards it has no holder and anyone
      // in the guild may claim it.
      if (tile.state != ServerTileState::InProgress || tile.userId != call.userId) return false;
      Change(tree, place, tile, {ServerTileState::Available, call.now, "", tile.x, tile.y},
             ChangeType::TileMadeAvailable);
      return true;
    });
  }

  Json Complete(const FunctionCall& call) const {
    return Operate(call, [&](Tile& tile, TreeStore& tree, const Place& place) {
      // A completed tile is no longer in progress, so a second call fails here and the tile is
      // counted once.
      if (tile.state != ServerTileState::InProgress || tile.userId != call.userId) return false;
      Change(tree, place, tile, {ServerTileState::Completed, call.now, call.userId, tile.x, tile.y},
             ChangeType::TileCompleted);
      // Runs after the tile's own change, so that its completion comes before the openings it
      // causes in the list of events.
      OpenAround(tree, place, {tile.x, tile.y}, call.now);
      CountCompletion(tree, place, call.now);
      return true;
    });
  }

 private:
  struct Place {
    GuildCampaignRound round;
    TreePath path;
  };

  // The guild comes from the caller's own record, not from a parameter, so a call reaches only the
  // campaigns of that guild.
  static std::string RequireGuild(const FunctionCall& call) {
    std::string guildId = UserRecords::GuildOf(call.tree, call.userId);
    if (guildId.empty()) Refuse(NotAMember, "You are in no guild.");
    return guildId;
  }

  static TreePath PathOf(const std::string& guildId, const GuildCampaignRound& round) {
    // `ReleaseGuildCampaignTiles` builds the same path from the stored keys; the two have to
    // change together.
    return CAMPAIGNS / guildId / Steps::CYCLES / round.kind->id / round.campaignId;
  }

  // The caller's guild's round of the campaign that the call names.
  Place Require(const FunctionCall& call) const {
    const std::string guildId = RequireGuild(call);
    const std::string& campaignId = call.params.Key(CampaignParams::CAMPAIGN_ID);
    const std::optional<GuildCampaignRound> round =
        GuildCampaignRounds::Find(content.guildCampaigns, campaignId, call.now);
    if (!round) Refuse(MissingParam, "There is no such campaign.");
    return {*round, PathOf(guildId, *round)};
  }

  Place RequireStarted(const FunctionCall& call) const {
    Place place = Require(call);
    // Creates nothing: only `GetOrCreate` starts a campaign.
    if (!call.tree.Has(place.path)) Refuse(PermissionDenied, "Your guild has not started that campaign.");
    return place;
  }

  static Json Tiles(const TreeStore& tree, const Place& place) {
    Json tiles = Json::array();
    const Json stored = tree.Get(place.path / Kept::TILES);
    if (stored.is_object()) {
      // The key is dropped, as each tile carries its own column and row.
      for (const auto& [key, tile] : stored.items()) tiles.push_back(tile);
    }
    return tiles;
  }

  void Create(TreeStore& tree, const Place& place, int64_t now) const {
    const GuildCampaignKind& kind = *place.round.kind;
    // Only the first campaign of the area gives the map its size, so the area needs at least one.
    const CampaignDataDTO& level = kind.area.campaigns.front();
    // The path's text names the guild, the kind and the campaign, so each combination has its own
    // seed text.
    GeneratedMap map = Generate(level.campaignMapWidth, level.campaignMapHeight, Seed(place.path.Text()));
    CampaignMapDto mapDto{.startPosition = {map.start.col, map.start.row}};
    int32_t openTiles = 0;
    for (CampaignMapStaticDto& hex : map.hexes) {
      if (!map.blocked.contains({hex.x, hex.y})) {
        // Only open hexes carry a reward and count towards the goal, as a blocked one can never be
        // completed. With 40 open and 12 blocked, 52 hexes are stored and the goal is 40.
        hex.mainRewardOverride = {.isInitialized = true, .reward = kind.tileReward};
        ++openTiles;
      }
      mapDto.immutableState.push_back(hex);
    }
    const CampaignBaseDto base{.creationTime = now,
                               .endTime = place.round.endTime,
                               .removalTime = place.round.removalTime,
                               .completionRewards = kind.completionRewards,
                               .goals = {{.amount = openTiles, .description = "", .type = CampaignGoalType::ClearAll}},
                               .rank = kind.rank};
    const CampaignProgressDto progress{.completionTime = 0,
                                       .goals = {{CampaignGoalType::ClearAll, GoalStatus::InProgress, now}},
                                       .stats = {.totalTiles = openTiles, .completedTiles = 0}};
    // Has to come before the tiles are revealed: `Reveal` looks each hex up in the stored map and
    // would find none.
    tree.Set(place.path, {{Kept::BASE, AsJson(base)},
                          {Kept::MAP,
                           {{MapKeys::START_POSITION, AsJson(mapDto.startPosition)},
                            {MapKeys::IMMUTABLE_STATE, AsJson(mapDto.immutableState)}}},
                          {Kept::PROGRESS, AsJson(progress)}});
    // At first the start is the only tile that can be claimed; those around it show as locked or
    // blocked.
    Reveal(tree, place, map.start, ServerTileState::Available, now);
    RevealAround(tree, place, map.start, now);
  }

  static Json Full(const TreeStore& tree, const Place& place) {
    const Json stored = tree.Get(place.path);
    Json map = stored.at(Kept::MAP);
    // The stored map has no tiles of its own; they are put in here, from the one place that keeps
    // them.
    map[MapKeys::DYNAMIC_STATE] = Tiles(tree, place);
    using Sent = FullCampaignDto::Keys;
    return {
        {Sent::BASE_DATA, stored.at(Kept::BASE)}, {Sent::MAP, map}, {Sent::PROGRESS_DATA, stored.at(Kept::PROGRESS)}};
  }

  // Reads and searches the whole stored list each time. Gives nothing for a hole, a cell outside
  // the map, or one that the walk from the start did not reach.
  static std::optional<CampaignMapStaticDto> StaticHex(const TreeStore& tree, const Place& place, OffsetCoord cell) {
    const Json hexes = tree.Get(place.path / Kept::MAP / MapKeys::IMMUTABLE_STATE);
    using HexKeys = CampaignMapStaticDto::Keys;
    for (const Json& hex : hexes) {
      if (hex.value(HexKeys::X, 0) == cell.col && hex.value(HexKeys::Y, 0) == cell.row) {
        return As<CampaignMapStaticDto>(hex);
      }
    }
    return std::nullopt;
  }

  static bool IsBlocked(const CampaignMapStaticDto& hex) { return hex.level == 0; }

  static void Record(TreeStore& tree, const Place& place, const Tile& tile, ChangeType type) {
    // Writes the tile and its event together; the event takes the tile's own timestamp, so the two
    // agree.
    tree.Set(place.path / Kept::TILES / TileKey({tile.x, tile.y}), AsJson(tile));
    tree.Push(place.path / Steps::EVENTS,
              AsJson(CampaignEventDto{CampaignEventType::TileChanged, tile.timestamp, {type, tile}}));
  }

  static void Change(TreeStore& tree, const Place& place, Tile& tile, const Tile& changed, ChangeType type) {
    // The caller's tile is changed as well as the stored one, because `Operate` replies with it.
    tile = changed;
    Record(tree, place, tile, type);
  }

  // A hex that nobody had seen shows, as blocked or with the given state.
  static void Reveal(TreeStore& tree, const Place& place, OffsetCoord cell, ServerTileState state, int64_t now) {
    const std::optional<CampaignMapStaticDto> hex = StaticHex(tree, place, cell);
    // A tile that has been seen is left as it is, or completing a tile would lock its completed or
    // claimed neighbours again.
    if (!hex || tree.Has(place.path / Kept::TILES / TileKey(cell))) return;
    const Tile tile{IsBlocked(*hex) ? ServerTileState::Blocked : state, now, "", cell.col, cell.row};
    Record(tree, place, tile, ChangeType::TileRevealed);
  }

  static void RevealAround(TreeStore& tree, const Place& place, OffsetCoord cell, int64_t now) {
    for (const OffsetCoord around : AStarCampaignHexNode::CellsAround(cell))
      Reveal(tree, place, around, ServerTileState::Locked, now);
  }

  // A won tile opens the way to those around it, as on a campaign of one's own.
  static void OpenAround(TreeStore& tree, const Place& place, OffsetCoord cell, int64_t now) {
    // Has to come first: tiles seen for the first time are stored as locked, and the loop below
    // then finds them and opens them. Each of these leaves two events, one revealed and one made
    // available.
    RevealAround(tree, place, cell, now);
    for (const OffsetCoord around : AStarCampaignHexNode::CellsAround(cell)) {
      const Json stored = tree.Get(place.path / Kept::TILES / TileKey(around));
      // Cells that are not on the map were not revealed and have no record.
      if (!stored.is_object()) continue;
      Tile tile = As<Tile>(stored);
      // Blocked tiles stay blocked, and those already available, claimed or completed keep their
      // state.
      if (tile.state == ServerTileState::Locked)
        Change(tree, place, tile, {ServerTileState::Available, now, "", tile.x, tile.y}, ChangeType::TileMadeAvailable);
    }
  }

  static void CountCompletion(TreeStore& tree, const Place& place, int64_t now) {
    auto progress = As<CampaignProgressDto>(tree.Get(place.path / Kept::PROGRESS));
    ++progress.stats.completedTiles;
    // With 40 open tiles, the 40th completion finishes the campaign. The check for 0 keeps the
    // first completion time from being overwritten.
    if (progress.stats.completedTiles >= progress.stats.totalTiles && progress.completionTime == 0) {
      progress.completionTime = now;
      for (CampaignGoalProgressDto& goal : progress.goals) {
        goal.status = GoalStatus::Completed;
        goal.timestamp = now;
      }
    }
    tree.Set(place.path / Kept::PROGRESS, AsJson(progress));
  }

  // The reply is the tile as it stands afterwards, whether the operation was allowed or not.
  template <class Operation>
  Json Operate(const FunctionCall& call, Operation operation) const {
    const Place place = RequireStarted(call);
    if (call.now >= place.round.removalTime) Refuse(PermissionDenied, "That campaign is over.");
    const std::vector<std::string> parts = Split(call.params.Text(CampaignParams::LOCATION), ',');
    // "3,-2" is column 3 and row -2; "3" or "3,-2,1" does not have two parts and is rejected.
    const std::optional<int32_t> col = parts.size() == 2 ? ParseInt(parts[0]) : std::nullopt;
    const std::optional<int32_t> row = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
    if (!col || !row) Arguments::Reject(CampaignParams::LOCATION);
    const OffsetCoord cell{*col, *row};
    // A cell without a hex is rejected as a bad parameter, unlike an operation that is not
    // allowed, which gets a reply without success.
    if (!StaticHex(call.tree, place, cell)) Arguments::Reject(CampaignParams::LOCATION);
    const Json stored = call.tree.Get(place.path / Kept::TILES / TileKey(cell));
    // A hex that is on the map but has not been seen has no record. The reply shows it as blocked
    // with time 0, and the operation does not run.
    Tile tile = stored.is_object() ? As<Tile>(stored) : Tile{ServerTileState::Blocked, 0, "", cell.col, cell.row};
    const bool success = stored.is_object() && operation(tile, call.tree, place);
    return AsJson(TileOperationResultDto{success, tile});
  }

  const ServerContent& content;
};

}  // namespace

void ReleaseGuildCampaignTiles(TreeStore& tree, const std::string& guildId, const std::string& userId, int64_t now) {
  // The loops go over this copy, so the writes below do not disturb them. It holds every campaign
  // kept for the guild, ended ones too.
  const Json kinds = tree.Get(CAMPAIGNS / guildId / Steps::CYCLES);
  if (!kinds.is_object()) return;
  for (const auto& [kindId, campaigns] : kinds.items()) {
    for (const auto& [campaignId, campaign] : campaigns.items()) {
      const TreePath path = CAMPAIGNS / guildId / Steps::CYCLES / kindId / campaignId;
      const Json tiles = campaign.value(Kept::TILES, Json::object());
      for (const auto& [key, stored] : tiles.items()) {
        Tile tile = As<Tile>(stored);
        // Completed tiles also carry a user's id; they stay completed and keep it.
        if (tile.state != ServerTileState::InProgress || tile.userId != userId) continue;
        tile = {ServerTileState::Available, now, "", tile.x, tile.y};
        tree.Set(path / Kept::TILES / key, AsJson(tile));
        // Written here rather than through `Record`, which needs a `Place` with its round, while
        // only the stored keys are at hand. The event's type tells this from a tile that its
        // holder gave up.
        tree.Push(path / Steps::EVENTS,
                  AsJson(CampaignEventDto{CampaignEventType::TileChanged, now, {ChangeType::PlayerKicked, tile}}));
      }
    }
  }
}

void AddGuildCampaignFunctions(FunctionRegistry& functions, const ServerContent& content) {
  // Each registered function keeps a share of this object, so it lives as long as they do. The
  // content is held by reference and has to outlive them.
  const auto campaigns = std::make_shared<const Campaigns>(content);
  functions.Add(ServerContract::Functions::GUILD_CAMPAIGNS_GET_OR_CREATE, With(&Campaigns::GetOrCreate, campaigns));
  functions.Add(ServerContract::Functions::GUILD_CAMPAIGNS_GET_DEFINITION, With(&Campaigns::Definition, campaigns));
  functions.Add(ServerContract::Functions::GUILD_CAMPAIGNS_GET_DYNAMIC_DATA, With(&Campaigns::Dynamic, campaigns));
  functions.Add(ServerContract::Functions::GUILD_CAMPAIGNS_GET_PRESENTABLE, With(&Campaigns::Presentable, campaigns));
  functions.Add(ServerContract::Functions::GUILD_CAMPAIGNS_CLAIM_TILE, With(&Campaigns::Claim, campaigns));
  functions.Add(ServerContract::Functions::GUILD_CAMPAIGNS_ABANDON_TILE, With(&Campaigns::Abandon, campaigns));
  functions.Add(ServerContract::Functions::GUILD_CAMPAIGNS_COMPLETE_TILE, With(&Campaigns::Complete, campaigns));
}

}  // namespace velmora::server
