#include "server/functions/user_functions.h"

#include <nlohmann/json.hpp>

#include "core/text/string_functions.h"
#include "game/arena/arena_types.h"
#include "game/arena/leagues/arena_score_data.h"
#include "game/arena/leagues/lifetime_leaderboard.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/gateway/error_codes.h"
#include "game/data/consts/arena_consts.h"
#include "game/data/heroes/character_data.h"
#include "game/player/player.h"
#include "server/database/tree_store.h"
#include "server/database/user_records.h"
#include "server/functions/function_registry.h"
#include "server/functions/held_heroes.h"
#include "server/functions/hero_checks.h"
#include "server/requests/text_checks.h"

namespace velmora::server {
namespace {

namespace Params = ServerContract::Params::Users;

constexpr int64_t CLOCK_TOLERANCE_MS = 60 * 60 * 1000;
constexpr size_t MAX_NAME_BYTES = 128;

using Record = ArenaPlayer::Keys;

// Makes the record on a user's first call, whichever that is.
void UpdateOwnRecord(const FunctionCall& call, Json changes) {
  if (!UserRecords::Exists(call.tree, call.userId)) {
    changes.emplace(Record::NAME, ArenaPlayer::UNKNOWN_NAME);
    changes[Record::RANK] = GameConsts::ArenaValues::RANK_START_VALUE;
    changes[Record::PROFILE] = ToTree(ArenaPlayerProfileInfo());
  }
  changes[Record::LAST_SEEN_TIME] = call.now;
  call.tree.Update(UserRecords::Record(call.userId), changes);
}

const std::string& OtherUser(const FunctionCall& call) {
  const std::string& userId = call.params.Key(Params::USER_ID);
  if (userId == call.userId) Arguments::Reject(Params::USER_ID);
  if (!UserRecords::Exists(call.tree, userId)) Refuse(ErrorCodes::Users::MissingUser, "There is no such player.");
  return userId;
}

bool IsLifetimeBoard(const std::string& name) {
  const auto isItsLeague = [&](ArenaTypes type) { return GetArenaDefinition(type).leagueName == name; };
  return name == LifetimeLeaderboard::LEADERBOARD_ID_POWER || std::ranges::any_of(ALL_ARENA_TYPES, isItsLeague);
}

// The power board takes no more than the heroes that the server holds of the player give. The game keeps these
// scores as 32-bit numbers, so a list with a larger one does not read.
void RecordLifetimeScores(const FunctionCall& call, int32_t heldPower) {
  for (auto [board, score] : call.params.Record<std::vector<PlayerOnlineScore>>(Params::SCORES)) {
    if (!IsLifetimeBoard(board)) Arguments::Reject(Params::SCORES);
    if (board == LifetimeLeaderboard::LEADERBOARD_ID_POWER) score = BoundByHeldPower(score, heldPower);
    const Json entry = score > 0 ? Json{{ArenaScoreData::Keys::SCORE, score}} : Json();
    call.tree.Set(TreePath(ServerContract::Paths::LEADERBOARDS_GLOBAL) / board / call.userId, entry);
  }
}

// The power that the game reports is taken up to what the game's own rules give for the heroes of the player's cloud
// save, which is the most that it can honestly be; the save is the game's own upload, and a player who has none yet
// has no more than a new game's hero.
Json Login(const FunctionCall& call) {
  const int32_t held = HeldPower(call.tree, call.userId);
  UpdateOwnRecord(call, {{Record::CHARACTERS_AMOUNT, call.params.Count(Params::CHARACTERS_AMOUNT)},
                         {Record::TOTAL_ARMY_POWER, BoundByHeldPower(call.params.Count(Params::POWER), held)}});
  RecordLifetimeScores(call, held);
  return Json::object();
}

Json GetServerTime(const FunctionCall& call) { return {{ServerContract::Replies::Users::SERVER_TIME, call.now}}; }

Json ValidateClientData(const FunctionCall& call) {
  return {{ServerContract::Replies::Users::IS_TIME_VALID,
           std::abs(call.params.Integer(Params::TIME) - call.now) <= CLOCK_TOLERANCE_MS}};
}

// Checked as a guild's name is, since other players are shown it alike; no longer than its bytes allow.
const std::string& ReadName(const Arguments& params) {
  const std::string& name = params.Text(Params::NAME, MAX_NAME_BYTES);
  if (!TextChecks::IsShownText(name, MAX_NAME_BYTES, false)) Arguments::Reject(Params::NAME);
  return name;
}

Json UpdateUserData(const FunctionCall& call) {
  const Arguments& params = call.params;
  // Others see these heroes as the player's party, so each holds only tiers that the game's own heroes can reach.
  const auto party = params.Record<std::vector<Ref<CharacterData>>>(Params::CHARACTERS);
  const auto isOfTheGame = [](const Ref<CharacterData>& hero) { return !hero || IsWithinTheGamesTiers(*hero); };
  if (!std::ranges::all_of(party, isOfTheGame)) Arguments::Reject(Params::CHARACTERS);
  // Both powers are no more than the heroes of the player's cloud save give, as the login's is.
  const int32_t held = HeldPower(call.tree, call.userId);
  Json changes = {{Record::NAME, ReadName(params)},
                  {Record::POWER, BoundByHeldPower(params.Count(Params::POWER), held)}};
  // A game that has yet to work this out sends 0, which must not replace the login's figure.
  if (const int32_t total = params.Count(Params::TOTAL_ARMY_POWER); total > 0) {
    changes[Record::TOTAL_ARMY_POWER] = BoundByHeldPower(total, held);
  }
  for (const char* key : UserRecords::PRIVATE_KEYS) {
    const std::string& token = params.Text(key);
    if (!TextChecks::HasNoControls(token)) Arguments::Reject(key);
    changes[key] = token;
  }
  UpdateOwnRecord(call, std::move(changes));
  call.tree.Set(UserRecords::ExtendedRecord(call.userId) / ArenaPlayerExtendedInfo::Keys::CHARACTERS, ToTree(party));
  return Json::object();
}

Json UpdateGlobalStatuses(const FunctionCall& call) {
  const auto statuses = call.params.Record<std::vector<PotentialStatus>>(Params::GLOBAL_STATUSES);
  UpdateOwnRecord(call, {{Record::GLOBAL_STATUSES, ToTree(statuses)}});
  return Json::object();
}

// A moderator appoints and dismisses counselors. Nobody makes or unmakes a moderator from within the game.
Json UpdateUserType(const FunctionCall& call) {
  const auto requireRight = [](bool isAllowed) {
    if (!isAllowed) Refuse(ErrorCodes::General::PermissionDenied, "You are not allowed to do that.");
  };
  requireRight(UserRecords::TypeOfUser(call.tree, call.userId) == UserTypes::Elite);
  const std::string& userId = OtherUser(call);
  const auto type = static_cast<UserTypes>(call.params.Count(Params::USER_TYPE));
  requireRight(type == UserTypes::Regular || type == UserTypes::Counselor);
  requireRight(UserRecords::TypeOfUser(call.tree, userId) != UserTypes::Elite);
  call.tree.Set(UserRecords::Record(userId) / Record::PROFILE / ArenaPlayerProfileInfo::Keys::USER_TYPE,
                static_cast<int32_t>(type));
  return Json::object();
}

// Two players are friends once each has asked for the other. Until then the request waits where only functions see
// it, so that nobody can be made anybody's friend without their word.
Json AddUsersLink(const FunctionCall& call) {
  const std::string& friendId = OtherUser(call);
  const TreePath theirRequest = TreePath(ServerContract::Paths::USER_LINK_REQUESTS) / call.userId / friendId;
  if (!call.tree.Has(theirRequest)) {
    call.tree.Set(TreePath(ServerContract::Paths::USER_LINK_REQUESTS) / friendId / call.userId, call.now);
    return Json::object();
  }
  call.tree.Set(theirRequest, nullptr);
  // One link for a pair, whoever asks.
  const auto [first, second] = std::minmax(call.userId, friendId);
  call.tree.Set(TreePath(ServerContract::Paths::USER_LINKS) / (first + "_" + second),
                ToTree(ArenaUserLinks{.user1 = first, .user2 = second}));
  return Json::object();
}

// A message that is gone counts as read, so that the game stops asking.
Json MarkMessageAsRead(const FunctionCall& call) {
  const TreePath message =
      UserRecords::Inbox(call.userId) / call.params.Key(ServerContract::Params::Messages::MESSAGE_ID);
  if (call.tree.Has(message)) call.tree.Set(message / ServerContract::Records::DID_COLLECT, true);
  return Json::object();
}

}  // namespace

void AddUserFunctions(FunctionRegistry& functions) {
  functions.Add(ServerContract::Functions::USERS_LOGIN, Login);
  functions.Add(ServerContract::Functions::USERS_GET_SERVER_TIME, GetServerTime);
  functions.Add(ServerContract::Functions::USERS_VALIDATE_CLIENT_DATA, ValidateClientData);
  functions.Add(ServerContract::Functions::USERS_UPDATE_USER_DATA, UpdateUserData);
  functions.Add(ServerContract::Functions::USERS_UPDATE_GLOBAL_STATUSES, UpdateGlobalStatuses);
  functions.Add(ServerContract::Functions::USERS_UPDATE_USER_TYPE, UpdateUserType);
  functions.Add(ServerContract::Functions::USERS_ADD_USERS_LINK, AddUsersLink);
  functions.Add(ServerContract::Functions::MESSAGES_MARK_AS_READ, MarkMessageAsRead);
}

}  // namespace velmora::server
