#include "server/functions/guild_functions.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/collections/sort.h"
#include "core/text/string_functions.h"
#include "game/arena/arena_message.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/gateway/error_codes.h"
#include "game/guilds/records/guild_extended_data.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/player/configuration/game_configuration.h"
#include "game/social/chat/chat_channel.h"
#include "server/content/server_content.h"
#include "server/database/tree_store.h"
#include "server/database/user_records.h"
#include "server/functions/function_registry.h"
#include "server/functions/guild_campaign_functions.h"
#include "server/functions/inbox.h"
#include "server/requests/text_checks.h"

namespace velmora::server {
namespace {

using namespace ErrorCodes::Guilds;
namespace Params = ServerContract::Params::Guilds;
using MessageKeys = ArenaMessage::Keys;

constexpr int32_t MAX_MEMBERS = 10;
constexpr size_t MAX_NAME_CHARACTERS = 24;
constexpr size_t MAX_DESCRIPTION_CHARACTERS = 200;
constexpr size_t GUILDS_LISTED = 20;
constexpr int64_t HOUR_MS = 60 * 60 * 1000;
constexpr int32_t DEFAULT_JOIN_INTERVAL_HOURS = 24;

const TreePath BASE(ServerContract::Paths::GUILDS_BASE);
const TreePath EXTENDED(ServerContract::Paths::GUILDS_EXTENDED);
const TreePath CAMPAIGNS(ServerContract::Paths::GUILDS_CAMPAIGNS);
// When each player last founded or joined a guild. Nobody reads it but the functions.
const TreePath LAST_JOINS(ServerContract::Paths::GUILDS_LAST_JOINS);
// The invitations that have been used or withdrawn, by their player and their message's key. Nobody reads it.
const TreePath SPENT_INVITATIONS("guildKeep/spentInvitations");

TreePath Members(const std::string& guildId) { return EXTENDED / guildId / ServerContract::Paths::Steps::MEMBERS; }

// A stored summary read back, with the id that it is stored under.
GuildItemData SummaryOf(const std::string& guildId, const Json& stored) {
  GuildItemData guild = FromTree<GuildItemData>(stored).ValueOr({});
  guild.guildId = guildId;
  return guild;
}

// Every guild's summary, in the order of their ids.
std::vector<GuildItemData> AllGuilds(const TreeStore& tree) {
  std::vector<GuildItemData> guilds;
  const Json stored = tree.Get(BASE);
  if (!stored.is_object()) return guilds;
  for (const auto& [guildId, guild] : stored.items()) guilds.push_back(SummaryOf(guildId, guild));
  return guilds;
}

GuildItemData Guild(const TreeStore& tree, const std::string& guildId) {
  const Json guild = tree.Get(BASE / guildId);
  if (!guild.is_object()) Refuse(GuildDoesNotExist, "There is no such guild.");
  return SummaryOf(guildId, guild);
}

std::string RequireGuild(const FunctionCall& call) {
  std::string guildId = UserRecords::GuildOf(call.tree, call.userId);
  if (guildId.empty()) Refuse(NotAMember, "You are in no guild.");
  return guildId;
}

void RequireNoGuild(const TreeStore& tree, const std::string& userId) {
  if (!UserRecords::GuildOf(tree, userId).empty()) Refuse(AlreadyInGuild, "You are already in a guild.");
}

// A member's record as it is stored; a default one for a player who is no member.
GuildExtendedData::Member MemberOf(const Json& stored) {
  return FromTree<GuildExtendedData::Member>(stored).ValueOr({});
}

bool IsLeader(const TreeStore& tree, const std::string& guildId, const std::string& userId) {
  return MemberOf(tree.Get(Members(guildId) / userId)).rank == GuildRank::Leader;
}

// The caller's own guild, which only its leader may change.
std::string RequireLeader(const FunctionCall& call) {
  std::string guildId = RequireGuild(call);
  if (!IsLeader(call.tree, guildId, call.userId)) {
    Refuse(ErrorCodes::General::PermissionDenied, "Only the guild's leader may do that.");
  }
  return guildId;
}

// A player's strength in a guild is that of their army: a player who has set no party for the arena has a party
// power of 0, but the game sends the whole army's power at every login.
int32_t PowerOf(const TreeStore& tree, const std::string& userId) {
  int32_t strongest = 0;
  for (const char* figure : {ArenaPlayer::Keys::POWER, ArenaPlayer::Keys::TOTAL_ARMY_POWER}) {
    const Json power = tree.Get(UserRecords::Record(userId) / figure);
    if (power.is_number_integer()) strongest = std::max(strongest, power.get<int32_t>());
  }
  return strongest;
}

// Names are one when they differ only in case or in the spaces around them.
std::string Comparable(const std::string& name) { return ToLower(Trim(name)); }

// A guild's summary as it is stored, under its id, which is therefore not one of its members.
Json Stored(const GuildItemData& guild) {
  Json stored = ToTree(guild);
  stored.erase(GuildItemData::Keys::GUILD_ID);
  return stored;
}

// Takes into the summary the fields that founding and editing send, checked.
void ReadGuild(const FunctionCall& call, const std::string& ownId, GuildItemData& guild) {
  const Arguments& params = call.params;
  const std::string& name = params.Text(Params::NAME);
  if (!TextChecks::IsShownText(name, MAX_NAME_CHARACTERS, false)) Refuse(NameIsOffensive, "That name can not be used.");
  const std::string& description = params.Text(Params::DESCRIPTION);
  if (!description.empty() && !TextChecks::IsShownText(description, MAX_DESCRIPTION_CHARACTERS, true)) {
    Arguments::Reject(Params::DESCRIPTION);
  }
  const int64_t joinType = params.Integer(Params::JOIN_TYPE, 0, static_cast<int32_t>(GuildJoinType::InviteOnly));
  const std::string& color = params.Text(Params::BANNER_COLOR);
  if (color.size() != 8 || !std::ranges::all_of(color, [](char c) { return std::isxdigit(c) != 0; })) {
    Arguments::Reject(Params::BANNER_COLOR);
  }
  for (const GuildItemData& other : AllGuilds(call.tree)) {
    if (other.guildId != ownId && Comparable(other.displayName) == Comparable(name)) {
      Refuse(NameAlreadyExist, "Another guild has that name.");
    }
  }
  guild.displayName = Trim(name);
  guild.description = description;
  guild.joinType = static_cast<GuildJoinType>(joinType);
  guild.requiredPower = params.Count(Params::REQUIRED_POWER);
  guild.banner.shape = params.Count(Params::BANNER_SHAPE);
  guild.banner.color = ToUpper(color);
  guild.banner.symbol = params.Count(Params::BANNER_SYMBOL);
}

class GuildFunctions {
 public:
  explicit GuildFunctions(const ServerContent& content) {
    const Json config = Json::parse(content.remoteConfig, nullptr, false);
    const Json hours =
        config.is_object() ? config.value(GameConfiguration::Keys::GUILD_JOIN_INTERVAL_HOURS, Json()) : Json();
    joinIntervalMs = (hours.is_number_integer() ? hours.get<int64_t>() : DEFAULT_JOIN_INTERVAL_HOURS) * HOUR_MS;
  }

  // A player founds or joins a guild once in the interval, counted from the last time.
  void RequireJoinAllowed(const FunctionCall& call) const {
    const Json last = call.tree.Get(LAST_JOINS / call.userId);
    if (last.is_number_integer() && call.now < last.get<int64_t>() + joinIntervalMs) {
      Refuse(ErrorCodes::General::PermissionDenied, "You have recently joined a guild.");
    }
  }

 private:
  int64_t joinIntervalMs = 0;
};

// The summary's figures follow its members.
void Recount(TreeStore& tree, const std::string& guildId) {
  const Json members = tree.Get(Members(guildId));
  int64_t power = 0;
  for (const auto& [userId, member] : members.items()) power += PowerOf(tree, userId);
  GuildItemData guild = Guild(tree, guildId);
  guild.memberCount = static_cast<int32_t>(members.size());
  guild.totalPower = static_cast<int32_t>(std::min<int64_t>(power, INT32_MAX));
  tree.Update(BASE / guildId, Stored(guild));
}

void AddMember(const FunctionCall& call, const std::string& guildId, GuildRank rank) {
  const GuildExtendedData::Member member{
      .joinDate = static_cast<int32_t>(call.now / 1000), .power = PowerOf(call.tree, call.userId), .rank = rank};
  call.tree.Set(Members(guildId) / call.userId, ToTree(member));
  call.tree.Set(UserRecords::GuildMembership(call.userId),
                ToTree(ArenaPlayer::GuildInfo{.guildId = guildId, .rank = static_cast<int32_t>(rank)}));
  call.tree.Set(LAST_JOINS / call.userId, call.now);
  Recount(call.tree, guildId);
}

// A guild keeps one leader: when the leader goes, the strongest of those who stay takes over; when the last member
// goes, the guild, its chat and its campaigns go too.
void RemoveMember(TreeStore& tree, const std::string& guildId, const std::string& userId, int64_t now) {
  const bool wasLeader = IsLeader(tree, guildId, userId);
  ReleaseGuildCampaignTiles(tree, guildId, userId, now);
  tree.Set(Members(guildId) / userId, nullptr);
  tree.Set(UserRecords::GuildMembership(userId), nullptr);
  const Json members = tree.Get(Members(guildId));
  if (!members.is_object() || members.empty()) {
    for (const TreePath& place :
         {BASE / guildId, EXTENDED / guildId, CAMPAIGNS / guildId, TreePath(GuildChatPath(guildId))}) {
      tree.Set(place, nullptr);
    }
    return;
  }
  if (wasLeader) {
    std::string heir;
    int32_t heirPower = -1;
    for (const auto& [memberId, member] : members.items()) {
      if (const int32_t power = PowerOf(tree, memberId); power > heirPower) {
        heir = memberId;
        heirPower = power;
      }
    }
    GuildExtendedData::Member member = MemberOf(members.at(heir));
    member.rank = GuildRank::Leader;
    tree.Set(Members(guildId) / heir, ToTree(member));
    auto membership = FromTree<ArenaPlayer::GuildInfo>(tree.Get(UserRecords::GuildMembership(heir))).ValueOr({});
    membership.rank = static_cast<int32_t>(GuildRank::Leader);
    tree.Set(UserRecords::GuildMembership(heir), ToTree(membership));
  }
  Recount(tree, guildId);
}

Json Create(const FunctionCall& call, const GuildFunctions& rules) {
  RequireNoGuild(call.tree, call.userId);
  rules.RequireJoinAllowed(call);
  GuildItemData guild;
  ReadGuild(call, "", guild);
  const std::string guildId = call.tree.Push(BASE, Stored(guild));
  AddMember(call, guildId, GuildRank::Leader);
  return {{Params::GUILD_ID, guildId}};
}

Json Update(const FunctionCall& call) {
  const std::string guildId = RequireLeader(call);
  if (call.params.Key(Params::GUILD_ID) != guildId) Refuse(NotAMember, "That is not your guild.");
  GuildItemData guild = Guild(call.tree, guildId);
  ReadGuild(call, guildId, guild);
  call.tree.Update(BASE / guildId, Stored(guild));
  return Json::object();
}

bool IsInvitationFrom(const Json& message, const std::string& guildId) {
  return message.is_object() &&
         message.value(MessageKeys::TYPE, -1) == static_cast<int32_t>(ArenaMessageType::GuildInvite) &&
         message.value(MessageKeys::GUILD_ID, "") == guildId;
}

// An invitation counts only when it lies in the caller's inbox, where only a leader's call puts one, and is for that
// guild. A player who joins with one needs no power.
// One serves once, and none serves after its player was removed from that guild.
bool HoldsInvitation(const FunctionCall& call, const std::string& guildId) {
  if (!call.params.Has(Params::INVITE_MESSAGE_KEY)) return false;
  const std::string& key = call.params.Key(Params::INVITE_MESSAGE_KEY);
  const Json message = call.tree.Get(UserRecords::Inbox(call.userId) / key);
  return IsInvitationFrom(message, guildId) && !call.tree.Has(SPENT_INVITATIONS / call.userId / key);
}

// Every invitation from that guild in the player's inbox, so that a player removed from it cannot walk back in.
void WithdrawInvitations(TreeStore& tree, const std::string& guildId, const std::string& userId) {
  const Json inbox = tree.Get(UserRecords::Inbox(userId));
  if (!inbox.is_object()) return;
  for (const auto& [key, message] : inbox.items()) {
    if (IsInvitationFrom(message, guildId)) tree.Set(SPENT_INVITATIONS / userId / key, true);
  }
}

Json Join(const FunctionCall& call, const GuildFunctions& rules) {
  const std::string& guildId = call.params.Key(Params::GUILD_ID);
  RequireNoGuild(call.tree, call.userId);
  const GuildItemData guild = Guild(call.tree, guildId);
  const bool invited = HoldsInvitation(call, guildId);
  if (call.params.Has(Params::INVITE_MESSAGE_KEY) && !invited) Refuse(InvalidInvite, "That invitation is not valid.");
  if (!invited && guild.joinType != GuildJoinType::Open) {
    Refuse(InvalidInvite, "That guild takes members by invitation only.");
  }
  if (!invited && PowerOf(call.tree, call.userId) < guild.requiredPower) {
    Refuse(RequirementsNotMet, "You do not have the power that the guild asks for.");
  }
  if (guild.memberCount >= MAX_MEMBERS) Refuse(GuildIsFull, "That guild is full.");
  rules.RequireJoinAllowed(call);
  if (invited) call.tree.Set(SPENT_INVITATIONS / call.userId / call.params.Key(Params::INVITE_MESSAGE_KEY), true);
  AddMember(call, guildId, GuildRank::Member);
  return Json::object();
}

Json Leave(const FunctionCall& call) {
  RemoveMember(call.tree, RequireGuild(call), call.userId, call.now);
  return Json::object();
}

Json Kick(const FunctionCall& call) {
  const std::string guildId = RequireLeader(call);
  if (call.params.Key(Params::GUILD_ID) != guildId) Refuse(NotAMember, "That is not your guild.");
  const std::string& userId = call.params.Key(Params::USER_ID);
  if (userId == call.userId) Arguments::Reject(Params::USER_ID);
  if (!call.tree.Has(Members(guildId) / userId)) Refuse(NotAMember, "That player is not in your guild.");
  RemoveMember(call.tree, guildId, userId, call.now);
  WithdrawInvitations(call.tree, guildId, userId);
  return Json::object();
}

// One message of a kind for one guild, from one player, waits in an inbox at a time: asking again changes nothing.
void Deliver(const FunctionCall& call, const std::string& userId, ArenaMessageType type, Json message) {
  const std::string guildId = message.value(MessageKeys::GUILD_ID, "");
  const std::string requestedBy = message.value(MessageKeys::REQUESTED_BY, "");
  const TreePath inbox = UserRecords::Inbox(userId);
  const Json waiting = call.tree.Get(inbox);
  if (waiting.is_object()) {
    for (const auto& [key, held] : waiting.items()) {
      if (held.value(MessageKeys::TYPE, -1) == static_cast<int32_t>(type) &&
          !held.value(ServerContract::Records::DID_COLLECT, true) && held.value(MessageKeys::GUILD_ID, "") == guildId &&
          held.value(MessageKeys::REQUESTED_BY, "") == requestedBy) {
        return;
      }
    }
  }
  message[MessageKeys::TYPE] = static_cast<int32_t>(type);
  message[MessageKeys::TIME] = call.now;
  message[ServerContract::Records::DID_COLLECT] = false;
  call.tree.Push(inbox, message);
  KeepTheNewestFromPlayers(call.tree, userId);
}

Json Invite(const FunctionCall& call) {
  const std::string guildId = RequireLeader(call);
  const std::string& userId = call.params.Key(Params::USER_ID);
  if (userId == call.userId || !UserRecords::Exists(call.tree, userId)) {
    Refuse(ErrorCodes::Users::MissingUser, "There is no such player.");
  }
  RequireNoGuild(call.tree, userId);
  const GuildItemData guild = Guild(call.tree, guildId);
  if (guild.memberCount >= MAX_MEMBERS) Refuse(GuildIsFull, "Your guild is full.");
  // The title is what the inbox's row reads.
  Deliver(call, userId, ArenaMessageType::GuildInvite,
          {{MessageKeys::GUILD_ID, guildId},
           {MessageKeys::INVITED_BY, call.userId},
           {MessageKeys::DISPLAY_TEXT, "Invitation to " + guild.displayName},
           {MessageKeys::DISPLAY_NAME, guild.displayName},
           {MessageKeys::DESCRIPTION, guild.description},
           {MessageKeys::BANNER, ToTree(guild.banner)}});
  return Json::object();
}

// The request goes to the guild's leader, who may invite in return.
Json RequestInvite(const FunctionCall& call) {
  RequireNoGuild(call.tree, call.userId);
  const std::string& guildId = call.params.Key(Params::GUILD_ID);
  const std::string title = "Request to join " + Guild(call.tree, guildId).displayName;
  const Json members = call.tree.Get(Members(guildId));
  for (const auto& [userId, member] : members.items()) {
    if (MemberOf(member).rank == GuildRank::Leader) {
      Deliver(call, userId, ArenaMessageType::GuildJoinRequest,
              {{MessageKeys::GUILD_ID, guildId},
               {MessageKeys::REQUESTED_BY, call.userId},
               {MessageKeys::DISPLAY_TEXT, title}});
    }
  }
  return Json::object();
}

// The strongest first, then by name.
std::vector<GuildItemData> Sorted(std::vector<GuildItemData> guilds) {
  StableSort(guilds, [](const GuildItemData& a, const GuildItemData& b) {
    if (a.totalPower != b.totalPower) return a.totalPower > b.totalPower;
    return a.displayName < b.displayName;
  });
  if (guilds.size() > GUILDS_LISTED) guilds.resize(GUILDS_LISTED);
  return guilds;
}

// A list travels as the game reads the lists of its functions, each summary with its id.
Json Listed(const std::vector<GuildItemData>& guilds) {
  Json items = Json::array();
  for (const GuildItemData& guild : guilds) items.push_back(ToTree(guild));
  return {{ServerContract::Replies::ITEMS, items}};
}

Json SearchByName(const FunctionCall& call) {
  const std::string wanted = Comparable(call.params.Text(Params::NAME));
  std::vector<GuildItemData> found;
  if (!wanted.empty()) {
    for (GuildItemData& guild : AllGuilds(call.tree)) {
      if (Comparable(guild.displayName).find(wanted) != std::string::npos) found.push_back(std::move(guild));
    }
  }
  return Listed(Sorted(std::move(found)));
}

// Guilds with room: first those the player may walk into, then those that take members by invitation.
Json GuildsForUser(const FunctionCall& call) {
  const int32_t power = PowerOf(call.tree, call.userId);
  std::vector<GuildItemData> open, others;
  for (GuildItemData& guild : AllGuilds(call.tree)) {
    if (guild.memberCount >= MAX_MEMBERS) continue;
    const bool mayJoin = guild.joinType == GuildJoinType::Open && guild.requiredPower <= power;
    (mayJoin ? open : others).push_back(std::move(guild));
  }
  std::vector<GuildItemData> listed = Sorted(std::move(open));
  for (GuildItemData& guild : Sorted(std::move(others))) {
    if (listed.size() < GUILDS_LISTED) listed.push_back(std::move(guild));
  }
  return Listed(listed);
}

}  // namespace

std::string GuildChatPath(const std::string& guildId) {
  return ChatChannel(ChatChannelType::Guild, ChatChannel::GUILDS_CHANNEL, guildId).ListenPath();
}

void AddGuildFunctions(FunctionRegistry& functions, const ServerContent& content) {
  const auto rules = std::make_shared<const GuildFunctions>(content);
  functions.Add(ServerContract::Functions::GUILDS_CREATE, With(Create, rules));
  functions.Add(ServerContract::Functions::GUILDS_UPDATE, Update);
  functions.Add(ServerContract::Functions::GUILDS_JOIN, With(Join, rules));
  functions.Add(ServerContract::Functions::GUILDS_LEAVE, Leave);
  functions.Add(ServerContract::Functions::GUILDS_INVITE_MEMBER, Invite);
  functions.Add(ServerContract::Functions::GUILDS_REQUEST_INVITE, RequestInvite);
  functions.Add(ServerContract::Functions::GUILDS_KICK_MEMBER, Kick);
  functions.Add(ServerContract::Functions::GUILDS_SEARCH_BY_NAME, SearchByName);
  functions.Add(ServerContract::Functions::GUILDS_GET_FOR_USER, GuildsForUser);
}

}  // namespace velmora::server
