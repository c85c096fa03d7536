#include "server/functions/league_functions.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/collections/sort.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/arena/arena_player.h"
#include "game/arena/arena_types.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/arena/leagues/arena_score_data.h"
#include "game/arena/leagues/hero_orb_rewards.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/gateway/error_codes.h"
#include "game/battle/battle_info.h"
#include "game/battle/flow/mine_update_dto.h"
#include "game/data/consts/arena_consts.h"
#include "game/data/heroes/character_data.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/player/items/item_ids.h"
#include "game/player/tiles/tile_economy.h"
#include "game/player/tiles/tile_economy_system.h"
#include "game/progress/mines/mine.h"
#include "game/rewards/records/player_reward.h"
#include "server/content/server_content.h"
#include "server/database/tree_store.h"
#include "server/database/user_records.h"
#include "server/functions/battle_dice.h"
#include "server/functions/battle_verdicts.h"
#include "server/functions/function_registry.h"
#include "server/functions/hero_checks.h"
#include "server/functions/inbox.h"

namespace velmora::server {
namespace {

using LeagueCycle = velmora::ArenaCycle;
namespace Params = ServerContract::Params::Leagues;
namespace TileActions = ServerContract::Params::TileActions;
namespace Replies = ServerContract::Replies::Leagues;
namespace Steps = ServerContract::Paths::Steps;
using TileKeys = OverworldDynamicTileData::Keys;
using ItemKeys = OverworldTileItem::Keys;
using MemberKeys = ArenaLeagueData::Keys;
using EntryKeys = ArenaScoreData::Keys;

constexpr size_t PARTY_MAX_SIZE = 5;
constexpr int32_t FIRST_TILE_LEVEL = 1;
constexpr int64_t MINUTE_MS = 60'000;
// The most a protection bought for a structure may be worth: the game sells it at 10, or 30 minutes.
constexpr int64_t MAX_PROTECTION_VALUE = 10;
// A battle's report may come a little after its lock has run out, as the game's clock and the network allow.
constexpr int64_t REPORT_GRACE_MS = 30'000;
// A board's score is a 32-bit number in the game.
constexpr int64_t MAX_BOARD_SCORE = std::numeric_limits<int32_t>::max();
// What `maps-validateTileBeforeMatch` tells the game to do: join again, or leave the structure for now.
constexpr int32_t JOIN_AGAIN = 1;
constexpr int32_t NOT_NOW = 2;
// The refusals said in more than one place.
constexpr char HELD_BY_ANOTHER[] = "Another warlord holds this structure now.";
constexpr char FOUGHT_OVER[] = "This structure is being fought over.";
constexpr char ANOTHER_OWNER[] = "The structure has another owner.";

// What the leagues keep where only the server looks, each record's keys spelt once for the functions that store it
// and those that read it back.
namespace Kept {
// {userId}/{league}: a player's step of the ladder, a `GroupInfo`.
constexpr char LADDER[] = "ladder";
// {league}/{cycle}: the rounds that players joined and that have not been paid, each with its end.
constexpr char OPEN[] = "open";
// {league}/cycles/{cycle}/groups/{group}: a round's group, a `Group`; and .../attacks/{group}/{tile}: a structure's
// battle from its start, an `Attack`.
constexpr char CYCLES[] = "cycles";
constexpr char GROUPS[] = "groups";
constexpr char ATTACKS[] = "attacks";

// Who sits in a group, by their ids, and how many of its seats its bots took.
struct Group {
  struct Keys {
    static constexpr char MEMBERS[] = "members";
    static constexpr char BOTS[] = "bots";
  };
};

// Who attacks whom, until when the structure is locked for it, the guards as they stood and the seed of its dice
// (`OpenedBattle::Keys::SEED`).
struct Attack {
  struct Keys {
    static constexpr char ATTACKER[] = "attacker";
    static constexpr char DEFENDER[] = "defender";
    static constexpr char END_TIME[] = "endTime";
    static constexpr char GUARDS[] = "guards";
  };
};
}  // namespace Kept

using GroupKeys = Kept::Group::Keys;
using AttackKeys = Kept::Attack::Keys;
// What is stored of a structure beyond its record's members.
using MineKeys = MineUpdateDTO::Keys;

const TreePath KEEP("leagueKeep");
const TreePath LADDER = KEEP / Kept::LADDER;
const TreePath MATCHES(ServerContract::Paths::MATCHES);

struct League {
  const LeagueSchedule& schedule;
  ArenaTypes arena;
  // The running round, or the next.
  LeagueCycle round;

  const std::string& Name() const { return schedule.league; }
  TreePath Cycle() const { return TreePath(ServerContract::Paths::LEAGUES_CYCLES) / Name() / round.id; }
  TreePath Board(const std::string& group) const { return Cycle() / Steps::GROUPS / group; }
  TreePath Member(const std::string& userId) const { return Cycle() / Steps::BASE / Steps::PLAYERS / userId; }
  TreePath Groups() const { return KEEP / Name() / Kept::CYCLES / round.id / Kept::GROUPS; }
  TreePath Attack(const std::string& group, const std::string& tile) const {
    return KEEP / Name() / Kept::CYCLES / round.id / Kept::ATTACKS / group / tile;
  }
  bool IsRunning(int64_t now) const { return round.startTime <= now && now < round.endTime; }
  int32_t MaxCaptures() const {
    const Ref<LeagueSystem>& system = round.leagueSystem;
    return system && system->allowedCaptures >= 1 ? system->allowedCaptures
                                                  : GameConsts::ArenaValues::ARENA_DEFAULT_MAX_CAPTURES;
  }
};

const LeagueSchedule* FindSchedule(const ServerContent& content, const std::string& name) {
  const auto found = std::ranges::find(content.leagues, name, &LeagueSchedule::league);
  return found == content.leagues.end() ? nullptr : &*found;
}

League LeagueNamed(const FunctionCall& call, const ServerContent& content, const char* param) {
  const std::string& name = call.params.Text(param);
  const LeagueSchedule* schedule = FindSchedule(content, name);
  if (!schedule) Arguments::Reject(param);
  return {*schedule, *FindArenaByLeagueName(name), schedule->RoundAt(call.now)};
}

TreePath Tiles(int32_t mapId, const std::string& group) {
  return TreePath(ServerContract::Paths::MAPS) / std::to_string(mapId) / group / Steps::DYNAMIC_TILES;
}
TreePath ExtendedTiles(int32_t mapId, const std::string& group) {
  return TreePath(ServerContract::Paths::MAPS) / std::to_string(mapId) / group / Steps::EXTENDED_TILES;
}

// ---- Standing on the ladder ----

GroupInfo StandingOf(const TreeStore& tree, const std::string& userId, const std::string& league) {
  const Json stored = tree.Get(LADDER / userId / league);
  const auto standing = FromJson<GroupInfo>(stored.is_object() ? ToJsonText(stored) : "{}");
  return standing ? *standing : GroupInfo();
}

std::string StandingKey(const GroupInfo& standing) {
  return std::to_string(static_cast<int32_t>(standing.tier)) + "-" + std::to_string(standing.rank);
}

// The ladder has `amount[tier]` steps in each tier; a move goes past the end of a tier into the next.
GroupInfo Moved(GroupInfo standing, int32_t by, const LeagueRanks& ranks) {
  const auto tiers = static_cast<int32_t>(ranks.amount.size());
  if (tiers == 0) return standing;
  const auto steps = [&](int32_t tier) { return std::max(1, ranks.amount[static_cast<size_t>(tier)]); };
  auto tier = std::clamp(static_cast<int32_t>(standing.tier), 0, tiers - 1);
  int32_t rank = std::clamp(standing.rank, 0, steps(tier) - 1);
  if (by > 0) {
    if (rank + 1 < steps(tier)) {
      ++rank;
    } else if (tier + 1 < tiers) {
      ++tier;
      rank = 0;
    }
  } else if (by < 0) {
    if (rank > 0) {
      --rank;
    } else if (tier > 0) {
      --tier;
      rank = steps(tier) - 1;
    }
  }
  return {static_cast<CharacterStarRanks>(tier), rank};
}

// ---- Boards ----

// Of two equal scores, the one that got there first stays ahead. Every entry whose rank moves is written.
void RankBoard(TreeStore& tree, const TreePath& boardPath, Json board, const std::string& changed) {
  std::vector<std::string> order;
  for (const auto& [id, _] : board.items()) order.push_back(id);
  StableSort(order, [&](const std::string& a, const std::string& b) {
    return board[a].value(EntryKeys::RANK, int64_t{0}) < board[b].value(EntryKeys::RANK, int64_t{0});
  });
  StableSort(order, [&](const std::string& a, const std::string& b) {
    return board[a].value(EntryKeys::SCORE, int64_t{0}) > board[b].value(EntryKeys::SCORE, int64_t{0});
  });
  for (int32_t rank = 1; const std::string& id : order) {
    Json& entry = board[id];
    const bool hasMoved = std::exchange(entry[EntryKeys::RANK], rank) != rank;
    if (hasMoved || id == changed) tree.Set(boardPath / id, entry);
    ++rank;
  }
}

void AddToBoard(TreeStore& tree, const TreePath& boardPath, const std::string& userId, int64_t points) {
  Json board = tree.Get(boardPath);
  if (!board.is_object()) board = Json::object();
  Json& entry = board[userId];
  if (!entry.is_object()) entry = {{EntryKeys::SCORE, 0}, {EntryKeys::RANK, board.size()}};
  entry[EntryKeys::SCORE] = std::clamp(entry.value(EntryKeys::SCORE, int64_t{0}) + points, int64_t{0}, MAX_BOARD_SCORE);
  RankBoard(tree, boardPath, std::move(board), userId);
}

// ---- Memberships and groups ----

struct Membership {
  std::string group;
  GroupInfo standing;
  int32_t heroId = 0;
};

std::optional<Membership> MembershipOf(const TreeStore& tree, const League& league, const std::string& userId) {
  const Json member = tree.Get(league.Member(userId));
  if (!member.is_object()) return std::nullopt;
  Membership membership{.group = member.value(MemberKeys::GROUP, ""), .heroId = member.value(MemberKeys::HERO_ID, 0)};
  if (const auto standing = FromJson<GroupInfo>(ToJsonText(member.value(MemberKeys::GROUP_INFO, Json::object())))) {
    membership.standing = *standing;
  }
  return membership;
}

[[noreturn]] void RefuseChangedCycle() {
  Refuse(ErrorCodes::Leagues::WrongCycle, "The league's cycle has changed.", JOIN_AGAIN);
}

// The caller's membership in the running round of the league that the call names, in the group that it names.
Membership CheckedMembership(const FunctionCall& call, const League& league) {
  if (!league.IsRunning(call.now) || call.params.Text(Params::CYCLE) != league.round.id) RefuseChangedCycle();
  const std::optional<Membership> membership = MembershipOf(call.tree, league, call.userId);
  if (!membership || membership->group != call.params.Text(Params::GROUP)) {
    Refuse(ErrorCodes::Leagues::WrongGroup, "The player isn't part of the group.", JOIN_AGAIN);
  }
  return *membership;
}

std::string BotId(size_t index) { return "bot-" + std::to_string(index + 1); }

bool IsBot(const std::string& userId) { return userId.find("-bot-") != std::string::npos; }

std::vector<Json> BotDefenders(const CharacterPartyDTO& party) {
  std::vector<Json> heroes;
  for (const CharacterPartyDTO::CharacterDTO& hero : party.characters) {
    if (hero.extendedCharacter) heroes.push_back(ToTree(*hero.extendedCharacter));
  }
  return heroes;
}

Json NewTile(const std::string& owner, const Json& characters, int64_t now) {
  return {{TileKeys::OWNER_ID, owner},
          {TileKeys::CHARACTERS, characters},
          {TileKeys::CONTENT_LEVEL, FIRST_TILE_LEVEL},
          {TileKeys::LAST_ONLINE_UPDATE, now},
          {TileKeys::LAST_COLLECTED, now},
          {MineKeys::GUARD_STARTED_TIME, now}};
}

// A new group: its bots take half the seats, each on a structure of its own with its party on guard, so that a
// player alone still has a league to climb and opponents to fight.
void OpenGroup(TreeStore& tree, const ServerContent& content, const League& league, const std::string& group,
               int64_t now) {
  const ArenaBots& bots = content.arenaBots;
  const size_t seats = std::min(
      {bots.inputParties.size(), static_cast<size_t>(league.round.groupSize / 2), league.schedule.tiles.size() / 2});
  Json members = Json::object();
  Json board = Json::object();
  for (size_t i = 0; i < seats; ++i) {
    const std::vector<std::string>& names = league.schedule.botNames;
    const std::string bot = league.Name() + "-" + BotId(i);
    const CharacterPartyDTO& party = bots.inputParties[i];
    if (!UserRecords::Exists(tree, bot)) {
      const std::string name = names.empty() ? ArenaPlayer::UNKNOWN_NAME : names[i % names.size()];
      using Record = ArenaPlayer::Keys;
      tree.Set(UserRecords::Record(bot), {{Record::NAME, name},
                                          {Record::POWER, party.power},
                                          {Record::TOTAL_ARMY_POWER, party.power},
                                          {Record::CHARACTERS_AMOUNT, party.characters.size()}});
    }
    members[bot] = true;
    board[bot] = {{EntryKeys::SCORE, std::max(0, bots.inputScores[i])}, {EntryKeys::RANK, i + 1}};
    const OverworldLocation tile(league.schedule.tiles[i]);
    const Json defenders = BotDefenders(party);
    tree.Set(Tiles(tile.mapID, group) / tile.ToString(), NewTile(bot, defenders, now));
    tree.Set(ExtendedTiles(tile.mapID, group) / tile.ToString(), {{TileKeys::CHARACTERS, defenders}});
  }
  tree.Set(league.Groups() / group, {{GroupKeys::MEMBERS, members}, {GroupKeys::BOTS, seats}});
  if (!board.empty()) tree.Set(league.Board(group), board);
}

// The first group of the caller's step of the ladder that has a free seat, or a new one. The game tells the boards that
// it follows by their group's name alone, so a group is named for its league too, as an event's is for its event.
std::string SeatIn(TreeStore& tree, const ServerContent& content, const League& league, const GroupInfo& standing,
                   int64_t now) {
  const std::string prefix = league.Name() + "-" + StandingKey(standing) + "-";
  const Json groups = tree.Get(league.Groups());
  int32_t count = 0;
  if (groups.is_object()) {
    for (const auto& [id, group] : groups.items()) {
      if (!id.starts_with(prefix)) continue;
      ++count;
      if (std::ssize(group.value(GroupKeys::MEMBERS, Json::object())) < league.round.groupSize) return id;
    }
  }
  const std::string group = prefix + std::to_string(count + 1);
  OpenGroup(tree, content, league, group, now);
  return group;
}

ArenaLeagueData MembershipRecord(const League& league, const std::string& userId, const Membership& membership) {
  ArenaLeagueData data(league.arena);
  data.group = membership.group;
  data.user = userId;
  data.heroId = membership.heroId;
  data.cycle = league.round.Copy();
  data.groupInfo = membership.standing;
  data.groupName = "Group " + membership.group.substr(membership.group.rfind('-') + 1);
  return data;
}

// ---- The functions ----

// A second join of the same round gives the same membership.
Json JoinLeague(const FunctionCall& call, const ServerContent& content) {
  const League league = LeagueNamed(call, content, Params::NAME);
  if (!league.IsRunning(call.now)) Refuse(ErrorCodes::Leagues::NoCycle, "The league has not started yet.");
  std::optional<Membership> membership = MembershipOf(call.tree, league, call.userId);
  if (!membership) {
    const GroupInfo standing = StandingOf(call.tree, call.userId, league.Name());
    membership = Membership{.group = SeatIn(call.tree, content, league, standing, call.now), .standing = standing};
    call.tree.Set(league.Groups() / membership->group / GroupKeys::MEMBERS / call.userId, true);
    call.tree.Set(league.Member(call.userId), {{MemberKeys::GROUP, membership->group},
                                               {MemberKeys::GROUP_INFO, ToTree(standing)},
                                               {MemberKeys::HERO_ID, 0},
                                               {ServerContract::Records::JOIN_TIME, call.now}});
    call.tree.Set(KEEP / league.Name() / Kept::OPEN / league.round.id, league.round.endTime);
    AddToBoard(call.tree, league.Board(membership->group), call.userId, 0);
  }
  return ToTree(MembershipRecord(league, call.userId, *membership));
}

Json ValidateLeague(const FunctionCall& call, const ServerContent& content) {
  CheckedMembership(call, LeagueNamed(call, content, Params::NAME));
  return Json::object();
}

// Once a round, and only a hero that the round offers.
Json ChooseHeroReward(const FunctionCall& call, const ServerContent& content) {
  const League league = LeagueNamed(call, content, Params::LEAGUE);
  const Membership membership = CheckedMembership(call, league);
  const auto heroId =
      static_cast<int32_t>(call.params.Integer(Params::HERO_ID, 1, std::numeric_limits<int32_t>::max()));
  const Ref<LeagueSystem>& system = league.round.leagueSystem;
  if (!system || std::ranges::count(system->chooseHeroReward.options, heroId) == 0) Arguments::Reject(Params::HERO_ID);
  if (membership.heroId > 0) {
    Refuse(ErrorCodes::General::PermissionDenied, "A hero has already been chosen for this league.");
  }
  call.tree.Set(league.Member(call.userId) / MemberKeys::HERO_ID, heroId);
  return {{Replies::HERO_ID, heroId}};
}

struct Tile {
  OverworldLocation location;
  std::string key;
  TreePath path;
  TreePath extended;
  Json value;

  std::string Owner() const { return value.is_object() ? value.value(TileKeys::OWNER_ID, "") : ""; }
  bool IsOwnedBy(const std::string& userId) const { return !userId.empty() && Owner() == userId; }
  int32_t Level() const {
    return value.is_object() ? std::max(1, value.value(TileKeys::CONTENT_LEVEL, 1)) : FIRST_TILE_LEVEL;
  }
  // The lock that an attack puts on the structure while it is fought.
  const Json* Lock() const { return Item(ConsumableItemSystem::ITEM_ID_BUILDING_SHEILD); }
  bool IsLockedAgainst(const std::string& userId, int64_t now) const {
    const Json* lock = Lock();
    return lock && lock->value(ItemKeys::END_TIME, int64_t{0}) > now &&
           lock->value(ItemKeys::ACTIVATED_USER, "") != userId;
  }
  // The protection that its owner bought for it, which keeps attackers away until it runs out.
  const Json* Protection() const { return Item(ConsumableItemSystem::ITEM_ID_BUILDING_PROTECTION); }
  bool IsProtectedAgainst(const std::string& userId, int64_t now) const {
    const Json* protection = Protection();
    return protection && protection->value(ItemKeys::END_TIME, int64_t{0}) > now && !IsOwnedBy(userId);
  }
  const Json* Item(int32_t itemId) const {
    if (!value.is_object() || !value.contains(TileKeys::ITEMS)) return nullptr;
    for (const Json& item : value[TileKeys::ITEMS]) {
      if (item.value(ItemKeys::ITEM_ID, 0) == itemId) return &item;
    }
    return nullptr;
  }
};

Tile TileOf(const FunctionCall& call, const League& league, const std::string& group) {
  const std::string& key = call.params.Text(Params::LOCATION);
  if (std::ranges::count(league.schedule.tiles, key) == 0) Arguments::Reject(Params::LOCATION);
  const OverworldLocation location(key);
  Tile tile{location, key, Tiles(location.mapID, group) / key, ExtendedTiles(location.mapID, group) / key};
  tile.value = call.tree.Get(tile.path);
  return tile;
}

// The gold mines count by the server's own table, since a server on its own has no game content loaded.
const ITileEconomy& EconomyOf(const League& league, const ServerContent& content) {
  const OverworldObject structure = GetArenaDefinition(league.arena).structure;
  if (structure == OverworldObject::MineGold || structure == OverworldObject::MineGoldBig) return content.goldMines;
  return TileEconomySystem::GetTileEconomy(structure);
}

int32_t TilesHeldBy(const TreeStore& tree, const League& league, const std::string& group, const std::string& userId) {
  int32_t held = 0;
  for (const std::string& key : league.schedule.tiles) {
    const OverworldLocation location(key);
    const Json tile = tree.Get(Tiles(location.mapID, group) / key / TileKeys::OWNER_ID);
    if (tile == userId) ++held;
  }
  return held;
}

// A structure that another battle holds, or that its shield still covers, is not to be fought for now.
void RefuseIfShielded(const FunctionCall& call, const Tile& tile) {
  if (tile.IsLockedAgainst(call.userId, call.now)) Refuse(ErrorCodes::Maps::ShieldedTile, FOUGHT_OVER, NOT_NOW);
  if (tile.IsProtectedAgainst(call.userId, call.now)) {
    Refuse(ErrorCodes::Maps::ShieldedTile, "This structure is protected for now.", NOT_NOW);
  }
}

Json ValidateTileBeforeMatch(const FunctionCall& call, const ServerContent& content) {
  const League league = LeagueNamed(call, content, Params::LEAGUE);
  const Membership membership = CheckedMembership(call, league);
  const Tile tile = TileOf(call, league, membership.group);
  const std::string defender = call.params.Has(Params::DEFENDER_ID) ? call.params.Text(Params::DEFENDER_ID) : "";
  const std::string owner = tile.Owner().empty() ? ArenaPlayer::NO_USER_ID : tile.Owner();
  if (!defender.empty() && defender != owner) {
    Refuse(ErrorCodes::Maps::OwnerChanged, HELD_BY_ANOTHER, NOT_NOW);
  }
  RefuseIfShielded(call, tile);
  const Ref<LeagueSystem>& system = league.round.leagueSystem;
  const TileEnergyInfo energy = system && system->energyCostPerLevel > 0
                                    ? TileEconomySystem::CalculateEnergyInfo(system->energyCostPerLevel, tile.Level())
                                    : EconomyOf(league, content).EnergyInfo(tile.Level());
  return {{Replies::ENERGY_COST, energy.cost}};
}

// An attack on a held structure locks it for the attacker while the battle is fought, with dice of the server's seed.
Json StartTileBattle(const FunctionCall& call, const ServerContent& content, BattleDice& dice, const League& league,
                     const Tile& tile) {
  if (tile.Owner().empty() || tile.IsOwnedBy(call.userId)) {
    Refuse(ErrorCodes::Maps::OwnerChanged, "Nobody holds this structure to fight.", NOT_NOW);
  }
  RefuseIfShielded(call, tile);
  const int64_t endTime =
      call.now + std::max(2, EconomyOf(league, content).LocksInfo(tile.Level()).minutes) * MINUTE_MS;
  Json items = Json::array();
  for (const Json& item : tile.value.value(TileKeys::ITEMS, Json::array())) {
    if (item.value(ItemKeys::ITEM_ID, 0) != ConsumableItemSystem::ITEM_ID_BUILDING_SHEILD) items.push_back(item);
  }
  items.push_back({{ItemKeys::ITEM_ID, ConsumableItemSystem::ITEM_ID_BUILDING_SHEILD},
                   {ItemKeys::AMOUNT, 1},
                   {ItemKeys::END_TIME, endTime},
                   {ItemKeys::ACTIVATED_USER, call.userId}});
  call.tree.Update(tile.path, {{TileKeys::ITEMS, items}, {TileKeys::LAST_ONLINE_UPDATE, call.now}});
  const std::string& group = call.params.Text(Params::GROUP);
  // The guards are kept as they stood, and the seed, for the battle's record to be fought again against them.
  const int64_t seed = dice.NextSeed();
  call.tree.Set(league.Attack(group, tile.key),
                {{AttackKeys::ATTACKER, call.userId},
                 {AttackKeys::DEFENDER, tile.Owner()},
                 {AttackKeys::END_TIME, endTime},
                 {AttackKeys::GUARDS, call.tree.Get(tile.extended / TileKeys::CHARACTERS)},
                 {OpenedBattle::Keys::SEED, seed}});
  return {{Replies::SEED, seed}};
}

// What the structure made since it was last emptied, as the server counts it; it goes on the caller's score.
Json CollectTile(const FunctionCall& call, const ServerContent& content, const League& league, const Tile& tile) {
  if (!tile.IsOwnedBy(call.userId)) Refuse(ErrorCodes::Leagues::WrongOwner, ANOTHER_OWNER);
  const int64_t since = std::max(tile.value.value(TileKeys::LAST_COLLECTED, int64_t{0}),
                                 tile.value.value(MineKeys::GUARD_STARTED_TIME, int64_t{0}));
  const bool isGuarded = !tile.value.value(TileKeys::CHARACTERS, Json::array()).empty();
  const ITileEconomy& economy = EconomyOf(league, content);
  const float seconds = static_cast<float>(std::max<int64_t>(0, call.now - since)) / 1000;
  const int32_t made = isGuarded ? static_cast<int32_t>(economy.ValueToCollect(tile.Level(), seconds)) : 0;
  const int32_t amount = std::clamp(made + tile.value.value(MineKeys::SAVED_CURRENCY_TO_COLLECT, 0), 0,
                                    economy.MaxToCollect(tile.Level()));
  call.tree.Update(tile.path, {{TileKeys::LAST_COLLECTED, call.now},
                               {MineKeys::SAVED_CURRENCY_TO_COLLECT, 0},
                               {TileKeys::LAST_ONLINE_UPDATE, call.now}});
  if (amount > 0) AddToBoard(call.tree, league.Board(call.params.Text(Params::GROUP)), call.userId, amount);
  return {{Replies::AMOUNT, amount}};
}

// The owner protects a held structure: the protection runs for its value in steps of three minutes from now, and
// the structure counts one protection more, which makes the next one dearer in the game.
Json UseTileItem(const FunctionCall& call, const Tile& tile) {
  if (!tile.IsOwnedBy(call.userId)) Refuse(ErrorCodes::Leagues::WrongOwner, ANOTHER_OWNER);
  if (call.params.Integer(Params::ITEM_ID) != ConsumableItemSystem::ITEM_ID_BUILDING_PROTECTION) {
    Arguments::Reject(Params::ITEM_ID);
  }
  const int64_t value = call.params.Integer(Params::VALUE, 1, MAX_PROTECTION_VALUE);
  const Json* held = tile.Protection();
  const int32_t count = held ? held->value(ItemKeys::AMOUNT, 0) : 0;
  Json items = Json::array();
  for (const Json& item : tile.value.value(TileKeys::ITEMS, Json::array())) {
    if (item.value(ItemKeys::ITEM_ID, 0) != ConsumableItemSystem::ITEM_ID_BUILDING_PROTECTION) items.push_back(item);
  }
  items.push_back({{ItemKeys::ITEM_ID, ConsumableItemSystem::ITEM_ID_BUILDING_PROTECTION},
                   {ItemKeys::AMOUNT, count + 1},
                   {ItemKeys::END_TIME, call.now + value * ConsumableItemSystem::PROTECTION_SECONDS_PER_VALUE * 1000},
                   {ItemKeys::ACTIVATED_USER, call.userId}});
  call.tree.Update(tile.path, {{TileKeys::ITEMS, items}, {TileKeys::LAST_ONLINE_UPDATE, call.now}});
  return {{Replies::TILE_INFO, call.tree.Get(tile.path)}};
}

// The owner raises the structure a level, up to the last of its kind; the game has taken the price, and hears the new
// level with the tile's change.
Json LevelUpTile(const FunctionCall& call, const League& league, const Tile& tile) {
  if (!tile.IsOwnedBy(call.userId)) Refuse(ErrorCodes::Leagues::WrongOwner, ANOTHER_OWNER);
  if (!Mine::AllowsUpgrade(GetArenaDefinition(league.arena).structure, tile.Level(), /*isOnline=*/true)) {
    Refuse(ErrorCodes::General::PermissionDenied, "The structure is at its last level.");
  }
  call.tree.Update(tile.path, {{TileKeys::CONTENT_LEVEL, tile.Level() + 1}, {TileKeys::LAST_ONLINE_UPDATE, call.now}});
  return Json::object();
}

Json PerformTileAction(const FunctionCall& call, const ServerContent& content, BattleDice& dice) {
  const League league = LeagueNamed(call, content, Params::LEAGUE);
  const Membership membership = CheckedMembership(call, league);
  const Tile tile = TileOf(call, league, membership.group);
  const std::string& action = call.params.Text(Params::ACTION);
  if (action == TileActions::START_BATTLE) return StartTileBattle(call, content, dice, league, tile);
  if (action == TileActions::COLLECT) return CollectTile(call, content, league, tile);
  if (action == TileActions::USE_ITEM) return UseTileItem(call, tile);
  if (action == TileActions::LEVEL_UP) return LevelUpTile(call, league, tile);
  Refuse(ErrorCodes::General::Internal, "This feature is not available yet.");
}

// The game sends the guards as the text of a list, each hero with the power and health that it stands with.
std::vector<Json> CheckedCharacters(const FunctionCall& call) {
  const Json given = Json::parse(call.params.Text(Params::CHARACTERS, Arguments::MAX_RECORD_BYTES), nullptr, false);
  if (!given.is_array() || given.size() > PARTY_MAX_SIZE) Arguments::Reject(Params::CHARACTERS);
  std::vector<Json> heroes;
  for (const Json& hero : given) {
    if (!hero.is_object()) Arguments::Reject(Params::CHARACTERS);
    const auto record = FromJson<CharacterDTO>(ToJsonText(hero));
    if (!record || record->baseId <= 0 || !IsWithinTheGamesTiers(*record)) Arguments::Reject(Params::CHARACTERS);
    heroes.push_back(ToTree(*record));
  }
  return heroes;
}

// The owner's guards, which others fight and see.
Json SetCharactersOnTile(const FunctionCall& call, const ServerContent& content) {
  const League league = LeagueNamed(call, content, Params::LEAGUE);
  const Membership membership = CheckedMembership(call, league);
  const Tile tile = TileOf(call, league, membership.group);
  if (!tile.IsOwnedBy(call.userId)) Refuse(ErrorCodes::Leagues::WrongOwner, ANOTHER_OWNER);
  const std::vector<Json> heroes = CheckedCharacters(call);
  Json updated = tile.value;
  const bool wasGuarded = !updated.value(TileKeys::CHARACTERS, Json::array()).empty();
  if (!wasGuarded && !heroes.empty()) updated[MineKeys::GUARD_STARTED_TIME] = call.now;
  updated[TileKeys::CHARACTERS] = heroes;
  updated[TileKeys::LAST_ONLINE_UPDATE] = call.now;
  const Json extended = {{TileKeys::CHARACTERS, heroes}};
  call.tree.Set(tile.path, updated);
  call.tree.Set(tile.extended, extended);
  return {{Replies::TILE_INFO, updated}, {Replies::EXTENDED_INFO, extended}};
}

Json AbandonTile(const FunctionCall& call, const ServerContent& content) {
  const League league = LeagueNamed(call, content, Params::LEAGUE);
  const Membership membership = CheckedMembership(call, league);
  const Tile tile = TileOf(call, league, membership.group);
  if (!tile.IsOwnedBy(call.userId)) Refuse(ErrorCodes::Leagues::WrongOwner, ANOTHER_OWNER);
  call.tree.Set(tile.path, nullptr);
  call.tree.Set(tile.extended, nullptr);
  return Json::object();
}

// The game's record of a battle, with the server's own time.
ArenaMatch CheckedMatch(const FunctionCall& call) {
  ArenaMatch match = call.params.Record<ArenaMatch>(ServerContract::Params::Matches::MATCH);
  if (match.attackerId != call.userId) Refuse(ErrorCodes::General::PermissionDenied, "That is not your battle.");
  if (match.result != ArenaMatch::ATTACKER_WON && match.result != ArenaMatch::DEFENDER_WON) {
    Arguments::Reject(ServerContract::Params::Matches::MATCH);
  }
  match.startTime = call.now;
  return match;
}

std::string StoreMatch(const FunctionCall& call, const ArenaMatch& match, const OverworldLocation* location) {
  const std::string key = call.tree.Push(MATCHES, ToTree(match));
  if (ArenaPlayer::IsUserIdValid(match.defenderId) && !IsBot(match.defenderId)) {
    ArenaMessage message;
    message.type = ArenaMessageType::Match;
    message.time = call.now;
    message.infoPath = (MATCHES / key).Text();
    if (location) message.overworldLocation = *location;
    LeaveInInbox(call.tree, match.defenderId, "match-" + key, message);
    KeepTheNewestFromPlayers(call.tree, match.defenderId);
  }
  return key;
}

// Heroes that the owner has set on guard.
bool IsGuarded(TreeStore& tree, const Tile& tile) {
  const Json guards = tree.Get(tile.extended / TileKeys::CHARACTERS);
  return guards.is_array() && !guards.empty();
}

// A battle won against guards is worked out from its record, against the guards that stood when it began. A loss,
// and a battle that ran out of time, cost only the attacker, so they are taken as said, however far the record goes:
// a retreat or the clock may stop a battle with an order under way, whose winning blow the record shows given, or
// whose rolls never came.
void CheckTileBattle(const FunctionCall& call, const Json& attack, const std::string& owner, const ArenaMatch& match) {
  const Json guards = attack.contains(AttackKeys::GUARDS) ? attack[AttackKeys::GUARDS] : Json::array();
  if (match.result != ArenaMatch::ATTACKER_WON || !guards.is_array() || guards.empty()) return;
  const HeldSide attacking{std::nullopt, StatusesOf(call.tree.Get(UserRecords::GlobalStatuses(call.userId)))};
  const HeldSide defending{HeroesOf(guards), StatusesOf(call.tree.Get(UserRecords::GlobalStatuses(owner)))};
  const bool isWon = WorkOutBattle(call.params, attacking, defending, KeptSeed(attack)) == BattleInfoResult::Victory;
  if (!isWon) {
    Refuse(ErrorCodes::General::PermissionDenied, "The battle's record does not end as its result says.");
  }
}

// A structure that its owner guards changes hands only by a battle that the server saw start against its owner,
// reported in time; one that nobody holds, or that no hero guards, is taken at once.
Json AddTileMatch(const FunctionCall& call, const ServerContent& content) {
  const League league = LeagueNamed(call, content, Params::LEAGUE);
  const Membership membership = CheckedMembership(call, league);
  const Tile tile = TileOf(call, league, membership.group);
  ArenaMatch match = CheckedMatch(call);
  const TreePath attackPath = league.Attack(membership.group, tile.key);
  const Json attack = call.tree.Get(attackPath);
  if (tile.Owner().empty()) {
    if (match.defenderId != ArenaPlayer::NO_USER_ID && !match.defenderId.empty()) {
      Refuse(ErrorCodes::Maps::OwnerChanged, "Nobody holds this structure.", NOT_NOW);
    }
    match.defenderId = ArenaPlayer::NO_USER_ID;
    match.result = ArenaMatch::ATTACKER_WON;
  } else if (!attack.is_object() && !IsGuarded(call.tree, tile)) {
    // Nobody stands on guard, so there is nothing to fight: the game takes it at once, from its owner.
    if (match.defenderId != tile.Owner() || tile.IsOwnedBy(call.userId)) {
      Refuse(ErrorCodes::Maps::OwnerChanged, HELD_BY_ANOTHER, NOT_NOW);
    }
    if (tile.IsLockedAgainst(call.userId, call.now)) {
      Refuse(ErrorCodes::Maps::ShieldedTile, FOUGHT_OVER, NOT_NOW);
    }
    match.result = ArenaMatch::ATTACKER_WON;
  } else {
    if (!attack.is_object() || attack[AttackKeys::ATTACKER] != call.userId ||
        attack[AttackKeys::DEFENDER] != tile.Owner() || match.defenderId != tile.Owner()) {
      Refuse(ErrorCodes::Maps::OwnerChanged, "This battle was not fought against the structure's owner.", NOT_NOW);
    }
    // A battle that ran out of time is the attacker's loss.
    if (call.now > attack[AttackKeys::END_TIME].get<int64_t>() + REPORT_GRACE_MS) {
      match.result = ArenaMatch::DEFENDER_WON;
    } else {
      CheckTileBattle(call, attack, tile.Owner(), match);
    }
    call.tree.Set(attackPath, nullptr);
  }
  if (match.result == ArenaMatch::ATTACKER_WON) {
    if (TilesHeldBy(call.tree, league, membership.group, call.userId) >= league.MaxCaptures()) {
      Refuse(ErrorCodes::Maps::MaxCaptures, "The most structures a warlord may hold are already yours.", NOT_NOW);
    }
    Json taken = NewTile(call.userId, Json::array(), call.now);
    taken[TileKeys::CONTENT_LEVEL] = tile.Level();
    call.tree.Set(tile.path, taken);
    call.tree.Set(tile.extended, {{TileKeys::CHARACTERS, Json::array()}});
  } else if (tile.value.is_object()) {
    Json held = tile.value;
    held.erase(TileKeys::ITEMS);
    held[TileKeys::LAST_ONLINE_UPDATE] = call.now;
    call.tree.Set(tile.path, held);
  }
  return {{ServerContract::Replies::Matches::MATCH_KEY, StoreMatch(call, match, &tile.location)}};
}

// A battle against another player's party, away from the maps.
// The server sees no start of these battles, so one attacker's matches against one defender, each a message in the
// defender's inbox, come at most at the pace of battles fought again and again.
Json AddUsersMatch(const FunctionCall& call, Paces& betweenTwo) {
  const ArenaMatch match = CheckedMatch(call);
  if (match.defenderId == call.userId || !UserRecords::Exists(call.tree, match.defenderId)) {
    Arguments::Reject(ServerContract::Params::Matches::MATCH);
  }
  if (!betweenTwo.Take(call.userId + "/" + match.defenderId, call.now)) {
    Refuse(ErrorCodes::General::PermissionDenied, TOO_FAST_MESSAGE);
  }
  return {{ServerContract::Replies::Matches::MATCH_KEY, StoreMatch(call, match, nullptr)}};
}

// ---- The end of a round ----

// What the game shows the place to win: where the league offers heroes, the orbs are of the hero that the player
// chose, else of the first offered, so many for each that its first rank-up takes.
std::vector<ArenaReward> RewardsFor(const LeagueCycle& round, int32_t rank, int32_t heroId) {
  for (const RewardTier& tier : round.rewardTiers) {
    if (rank < tier.MinRank() || rank > tier.MaxRank()) continue;
    std::vector<ArenaReward> rewards = tier.rewards;
    if (round.leagueSystem && !round.leagueSystem->chooseHeroReward.options.empty()) {
      PayOrbsOfHero(rewards, heroId >= 1 ? heroId : round.leagueSystem->chooseHeroReward.options.front());
    }
    // Orbs of no hero are none.
    std::erase_if(rewards, [](const ArenaReward& reward) {
      return reward.rewardType == RewardType::evoItem && reward.itemId <= 0;
    });
    return rewards;
  }
  return {};
}

GroupInfo NextStanding(const LeagueCycle& round, const GroupInfo& standing, int32_t rank, int64_t score) {
  if (!round.leagueSystem || round.leagueSystem->ranks.amount.empty()) return standing;
  const LeagueRanks& ranks = round.leagueSystem->ranks;
  if (ranks.ranking.up >= 1 && rank <= ranks.ranking.up && score > 0) return Moved(standing, 1, ranks);
  if (ranks.ranking.down >= 1 && (rank > round.groupSize - ranks.ranking.down || score == 0)) {
    return Moved(standing, -1, ranks);
  }
  return standing;
}

// Each member's place, rewards and new standing, as a message that is written once: the round is closed in the
// same transaction.
void PayRound(TreeStore& tree, const LeagueSchedule& schedule, const LeagueCycle& round, int64_t now) {
  const TreePath cycle = TreePath(ServerContract::Paths::LEAGUES_CYCLES) / schedule.league / round.id;
  const Json groups = tree.Get(cycle / Steps::GROUPS);
  const Json members = tree.Get(cycle / Steps::BASE / Steps::PLAYERS);
  if (!groups.is_object()) return;
  for (const auto& [group, board] : groups.items()) {
    for (const auto& [userId, entry] : board.items()) {
      if (IsBot(userId) || !members.contains(userId)) continue;
      const auto rank = entry.value(EntryKeys::RANK, 0);
      const int64_t score = entry.value(EntryKeys::SCORE, int64_t{0});
      const GroupInfo standing = StandingOf(tree, userId, schedule.league);
      const GroupInfo next = NextStanding(round, standing, rank, score);
      tree.Set(LADDER / userId / schedule.league, ToTree(next));

      ArenaMessage message;
      message.type = ArenaMessageType::LeagueEnded;
      message.time = now;
      message.league = schedule.league;
      message.cycle = round.id;
      message.score = ArenaScoreData(userId, static_cast<int32_t>(score), rank);
      message.groupInfo = {.oldRank = standing, .newRank = next};
      message.groupingName = group;
      Json rewards = Json::array();
      for (const ArenaReward& reward : RewardsFor(round, rank, members[userId].value(MemberKeys::HERO_ID, 0))) {
        rewards.push_back(ToTree(UnadjustedPlayerRewardDTO{.rewardType = reward.rewardType,
                                                           .amount = reward.GetPlayerReward()->amount,
                                                           .itemId = reward.itemId,
                                                           .var1 = reward.var1}));
      }
      LeaveInInbox(tree, userId, schedule.league + "-" + round.id, message, rewards);
    }
  }
}

}  // namespace

void LeagueCycles::Publish(TreeStore& tree, int64_t now) {
  int64_t next = std::numeric_limits<int64_t>::max();
  for (const LeagueSchedule& schedule : content.leagues) {
    const LeagueCycle round = schedule.RoundAt(now);
    next = std::min(next, round.startTime > now ? round.startTime : round.endTime);
    const TreePath current = TreePath(ServerContract::Paths::LEAGUES_DATA) / schedule.league / Steps::CURRENT_CYCLE;
    if (tree.Get(current / LeagueCycle::Keys::ID) != round.id) tree.Set(current, ToTree(round));

    // Every round that players joined and that has ended is paid, once.
    const TreePath open = KEEP / schedule.league / Kept::OPEN;
    const Json rounds = tree.Get(open);
    if (!rounds.is_object()) continue;
    for (const auto& [id, endTime] : rounds.items()) {
      if (endTime.get<int64_t>() > now) continue;
      LeagueCycle ended = schedule.cycle;
      ended.id = id;
      PayRound(tree, schedule, ended, now);
      tree.Set(open / id, nullptr);
    }
  }
  publishedAt = now;
  nextChange = next;
}

void AddLeagueFunctions(FunctionRegistry& functions, const ServerContent& content, BattleDice& dice) {
  functions.Add(ServerContract::Functions::LEAGUES_JOIN, With(JoinLeague, &content));
  functions.Add(ServerContract::Functions::LEAGUES_VALIDATE, With(ValidateLeague, &content));
  functions.Add(ServerContract::Functions::LEAGUES_CHOOSE_HERO_REWARD, With(ChooseHeroReward, &content));
  functions.Add(ServerContract::Functions::LEAGUES_PERFORM_TILE_ACTION,
                [&content, &dice](const FunctionCall& call) { return PerformTileAction(call, content, dice); });
  functions.Add(ServerContract::Functions::MAPS_VALIDATE_TILE_BEFORE_MATCH, With(ValidateTileBeforeMatch, &content));
  functions.Add(ServerContract::Functions::MAPS_SET_CHARACTERS_ON_TILE, With(SetCharactersOnTile, &content));
  functions.Add(ServerContract::Functions::MAPS_ADD_TILE_MATCH, With(AddTileMatch, &content));
  functions.Add(ServerContract::Functions::MAPS_ABANDON_TILE, With(AbandonTile, &content));
  functions.Add(ServerContract::Functions::MATCHES_ADD_USERS_MATCH,
                [&betweenTwo = functions.PaceOfItsOwn("matches between two", 3, 10 * 60'000)](
                    const FunctionCall& call) { return AddUsersMatch(call, betweenTwo); });
}

}  // namespace velmora::server
