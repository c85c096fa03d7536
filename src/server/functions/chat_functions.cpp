#include "server/functions/chat_functions.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/arena/arena_types.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/gateway/error_codes.h"
#include "game/events/live_events_score_utils.h"
#include "game/social/chat/chat_channel.h"
#include "game/social/chat/chat_message.h"
#include "server/content/server_content.h"
#include "server/database/tree_store.h"
#include "server/database/user_records.h"
#include "server/functions/function_registry.h"
#include "server/requests/text_checks.h"

namespace velmora::server {
namespace {

using ErrorCodes::General::PermissionDenied;
namespace Params = ServerContract::Params::Chats;

constexpr size_t MAX_MESSAGE_CHARACTERS = 200;
// A channel keeps a little more than the game ever shows of it.
constexpr size_t MESSAGES_KEPT = 300;
constexpr int64_t LONGEST_TIMEOUT_MS = int64_t{365} * 24 * 60 * 60 * 1000;

TreePath Cooldown(const std::string& userId) {
  return UserRecords::ExtendedRecord(userId) / ServerContract::Paths::Steps::CHAT_COOLDOWN;
}

// An event's players share its one group while it is listed, and a guild's event is for members of a guild; a league's
// members each speak in their own group of the round, as the league's functions seat them.
bool PlaysIn(const FunctionCall& call, const ServerContent& content, const std::string& channel,
             const std::string& cycle, const std::string& group) {
  if (channel == LiveEventsScoreUtils::EVENT_LEAGUES_NAME) {
    const std::vector<LiveEventDataDto> events = content.EventsAt(call.now);
    const auto event = std::ranges::find(events, cycle, &LiveEventDataDto::id);
    if (event == events.end() || event->groupId != group) return false;
    return event->type != SideQuestType::GuildLiveEvent || !UserRecords::GuildOf(call.tree, call.userId).empty();
  }
  namespace Steps = ServerContract::Paths::Steps;
  const Json member = call.tree.Get(TreePath(ServerContract::Paths::LEAGUES_CYCLES) / channel / cycle / Steps::BASE /
                                    Steps::PLAYERS / call.userId);
  return member.is_object() && member.value(ArenaLeagueData::Keys::GROUP, "") == group;
}

// The channel's place. Anybody writes in the game-wide channel; only its members in a guild's, and in those of a
// league's group or an event, which the game names by round ("cycle") and group, only those who play in them.
TreePath Channel(const FunctionCall& call, const ServerContent& content, bool isWriting) {
  const Arguments& params = call.params;
  const std::string& channel = params.Key(Params::CHANNEL);
  const std::string& group = params.Key(Params::GROUP);
  if (channel == ChatChannel::GUILDS_CHANNEL) {
    if (group != UserRecords::GuildOf(call.tree, call.userId)) Refuse(PermissionDenied, "You are not in that guild.");
    return TreePath(ChatChannel(ChatChannelType::Guild, channel, group).ListenPath());
  }
  if (channel == ChatChannel::GLOBAL_CHANNEL) {
    if (group != ChatChannel::GLOBAL_GROUP) Arguments::Reject(Params::GROUP);
    return TreePath(ChatChannel(ChatChannelType::General, channel, group).ListenPath());
  }
  const std::string& cycle = params.Key(Params::CYCLE);
  if (isWriting && !PlaysIn(call, content, channel, cycle, group))
    Refuse(PermissionDenied, "You are not in that group.");
  return TreePath(ChatChannel(ChatChannelType::PvPArea, channel, group, cycle).ListenPath());
}

// Drops the oldest lines past what a channel keeps.
void Trim(TreeStore& tree, const TreePath& channel) {
  const Json messages = tree.Get(channel);
  if (!messages.is_object() || messages.size() <= MESSAGES_KEPT) return;
  std::vector<std::pair<int64_t, std::string>> byTime;
  for (const auto& [key, message] : messages.items()) {
    byTime.emplace_back(message.value(ChatMessage::Keys::TIME, int64_t{0}), key);
  }
  std::ranges::sort(byTime);
  for (size_t i = 0; i + MESSAGES_KEPT < byTime.size(); ++i) tree.Set(channel / byTime[i].second, nullptr);
}

Json AddChatMessage(const FunctionCall& call, const ServerContent& content) {
  const Json blocked = call.tree.Get(UserRecords::Record(call.userId) / ArenaPlayer::Keys::IS_BLOCKED);
  if (blocked == true) Refuse(ErrorCodes::Users::BlockedUser, "You may not chat.");
  const Json until = call.tree.Get(Cooldown(call.userId));
  if (until.is_number_integer() && until.get<int64_t>() > call.now) Refuse(PermissionDenied, "You may not chat yet.");
  const std::string& text = call.params.Text(Params::TEXT);
  if (!TextChecks::IsShownText(text, MAX_MESSAGE_CHARACTERS, false)) Arguments::Reject(Params::TEXT);
  const TreePath channel = Channel(call, content, true);
  ChatMessage message;
  message.text = text;
  message.type = ChatMessage::Types::Standard;
  message.userId = call.userId;
  message.time = call.now;
  const std::string key = call.tree.Push(channel, ToTree(message));
  Trim(call.tree, channel);
  return {{ServerContract::Replies::Chats::PATH, (channel / key).Text()}};
}

// Its author takes a line back, and so do moderators and counselors; nobody takes back what the game itself said.
Json DeleteChatMessage(const FunctionCall& call, const ServerContent& content) {
  // A line's author may have left its group since, and a moderator plays in none.
  const TreePath message = Channel(call, content, false) / call.params.Key(Params::KEY);
  const Json stored = call.tree.Get(message);
  if (!stored.is_object()) return Json::object();
  const ChatMessage held = FromTree<ChatMessage>(stored).ValueOr({});
  const UserTypes type = UserRecords::TypeOfUser(call.tree, call.userId);
  const bool mayDelete = held.userId == call.userId || type == UserTypes::Elite || type == UserTypes::Counselor;
  if (held.type == ChatMessage::Types::System || !mayDelete) {
    Refuse(PermissionDenied, "You may not delete that message.");
  }
  call.tree.Set(message, nullptr);
  return Json::object();
}

// A moderator silences another player until a time, or lets them speak again with 0.
Json SetUserChatCooldown(const FunctionCall& call) {
  if (UserRecords::TypeOfUser(call.tree, call.userId) != UserTypes::Elite) {
    Refuse(PermissionDenied, "You are not allowed to do that.");
  }
  const std::string& userId = call.params.Key(Params::USER_ID);
  if (userId == call.userId) Arguments::Reject(Params::USER_ID);
  if (!UserRecords::Exists(call.tree, userId)) Refuse(ErrorCodes::Users::MissingUser, "There is no such player.");
  if (UserRecords::TypeOfUser(call.tree, userId) == UserTypes::Elite) Refuse(PermissionDenied, "Not a moderator.");
  const int64_t endTime = call.params.Integer(Params::END_TIME, 0, call.now + LONGEST_TIMEOUT_MS);
  call.tree.Set(Cooldown(userId), endTime > call.now ? Json(endTime) : Json());
  return Json::object();
}

}  // namespace

void AddChatFunctions(FunctionRegistry& functions, const ServerContent& content) {
  functions.Add(ServerContract::Functions::CHATS_ADD_MESSAGE, With(AddChatMessage, &content));
  functions.Add(ServerContract::Functions::CHATS_DELETE_MESSAGE, With(DeleteChatMessage, &content));
  functions.Add(ServerContract::Functions::CHATS_SET_USER_COOLDOWN, SetUserChatCooldown);
}

}  // namespace velmora::server
