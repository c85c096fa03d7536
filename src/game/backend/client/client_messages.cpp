/*
 * Carries chat and inbox messages between the server and the game's events. Chat is sent, deleted
 * and limited through gateway calls, while live changes arrive from database listeners and are
 * raised as events. Inbox records wait until the local player is ready, are then parsed with their
 * rewards mapped, and are announced once a referenced match has been looked up. Listeners are
 * added and removed with the same query, event kind, object and method, so both sides must stay in
 * step.
 */
#include <nlohmann/json.hpp>

#include "core/log/vortisan_logger.h"
#include "core/mapping/model_mapper.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/backend/client/firebase_manager.h"
#include "game/backend/client/records.h"
#include "game/backend/contract/server_contract.h"
#include "game/data/consts/system_consts.h"
#include "game/rewards/records/unadjusted_player_reward.h"
#include "game/session/i_local_player_provider.h"
#include "game/social/chat/chat_channel.h"
#include "game/social/chat/chat_message.h"

namespace velmora {

using VortisanLogger::LogError;

namespace {

namespace ChatParams = ServerContract::Params::Chats;

// Builds the fields that name a channel plus one further field, the text when sending or the
// message key when deleting. The cycle is left out when the channel has none, instead of being
// sent empty.
FunctionParams ChannelParams(const ChatChannel& channel, const char* key, const std::string& value) {
  FunctionParams params = {{ChatParams::CHANNEL, channel.channel}, {ChatParams::GROUP, channel.group}, {key, value}};
  if (!channel.cycle.empty()) params[ChatParams::CYCLE] = channel.cycle;
  return params;
}

void RaiseChatEvent(const Event<const std::string&, Ref<ChatMessage>>& event, const DataSnapshot& snapshot) {
  // The key of the node above the message goes along with the event, so receivers can tell which
  // channel it belongs to. A snapshot that yields no message raises nothing.
  if (const auto message = BackendRecords::ReadWithKey(snapshot, &ChatMessage::key))
    event(snapshot.ParentKey(), message);
}

std::vector<Ref<PlayerReward>> MapRewards(const ModelMapper& mapper,
                                          const std::vector<Ref<UnadjustedPlayerRewardDTO>>& sent) {
  // As one list, so that its hero is settled before the orbs and tomes that follow it.
  return mapper.MapTo<std::vector<Ref<UnadjustedPlayerRewardDTO>>, std::vector<Ref<PlayerReward>>>(sent);
}

// A reply without the path is no message sent.
Task<BackendResult<std::string>> PathOfMessage(Task<BackendResult<Json>> call) {
  const BackendResult<Json> answer = co_await call;
  if (!answer.IsOk()) co_return BackendResult<std::string>(answer.Error(), ResultErrorReportMode::None);
  const DataSnapshot reply(DatabaseQuery(), answer.Value());
  if (!reply.HasChild(ServerContract::Replies::Chats::PATH))
    co_return BackendResult<std::string>({.message = "Unknown"}, ResultErrorReportMode::None);
  co_return reply.Child(ServerContract::Replies::Chats::PATH).AsText().value_or("");
}

}  // namespace

// The request is fully built before this returns, so the referenced text and channel need not live
// until the reply. PathOfMessage then waits on a task that it owns.
Task<BackendResult<std::string>> FirebaseManager::SendChatMessage(const std::string& msg, const ChatChannel& channel) {
  return PathOfMessage(
      CallGateway(ServerContract::Functions::CHATS_ADD_MESSAGE, ChannelParams(channel, ChatParams::TEXT, msg)));
}

Task<bool> FirebaseManager::DeleteChatMessage(const ChatChannel& channel, const ChatMessage& message) {
  return Succeeds(CallGateway(ServerContract::Functions::CHATS_DELETE_MESSAGE,
                              ChannelParams(channel, ChatParams::KEY, message.key)));
}

// Starts or stops both listeners for the newest messages of a channel. Stopping rebuilds the query
// from the channel, so the channel must give the same ListenPath as when listening began.
void FirebaseManager::ListenToChatChannel(const ChatChannel& channel, bool shouldListen) {
  if (!isDatabaseOpen) return LogError("Trying to listen to a chat channel but the db is null");
  const DatabaseQuery latest = DatabaseQuery(channel.ListenPath())
                                   .OrderByChild(ChatMessage::Keys::TIME)
                                   .LimitToLast(GameConsts::System::CHAT_MESSAGES_TO_LOAD);
  if (shouldListen) {
    database->Listen(latest, Kind::ChildAdded, this, &FirebaseManager::NewChatMessage);
    // With a limited query, Firebase also reports a removal when a message falls out of the window
    // because a newer one came in. ChatMessageDeleted can therefore run for messages that still
    // exist on the server.
    database->Listen(latest, Kind::ChildRemoved, this, &FirebaseManager::ChatMessageDeleted);
  } else {
    database->Unlisten(latest, Kind::ChildAdded, this, &FirebaseManager::NewChatMessage);
    database->Unlisten(latest, Kind::ChildRemoved, this, &FirebaseManager::ChatMessageDeleted);
  }
}

void FirebaseManager::NewChatMessage(const DatabaseEvent& event) {
  RaiseChatEvent(OnChatMessageReceived, event.snapshot);
}

void FirebaseManager::ChatMessageDeleted(const DatabaseEvent& event) {
  RaiseChatEvent(OnChatMessageDeleted, event.snapshot);
}

// There is a single callback slot: listening again replaces the earlier callback, and stopping
// clears it whatever is passed in. Both directions need an open database and a signed-in user,
// because the query is built from userId.
void FirebaseManager::ListenToLocalPlayerChatCooldown(bool shouldListen, LongCallback onPlayerChatCooldownUpdated) {
  if (!isDatabaseOpen) return LogError("Trying to listen to user chat cooldown but the db is null");
  if (!IsAuthenticated()) return LogError("Trying to listen to user chat cooldown but no user id exists");
  const DatabaseQuery cooldown = DatabaseQuery(ServerContract::Paths::USERS_EXTENDED)
                                     .Child(userId)
                                     .Child(ServerContract::Paths::Steps::CHAT_COOLDOWN);
  // Stored before the listener is added, so that the first value to arrive already finds its
  // callback.
  onChatCooldownUpdated = shouldListen ? std::move(onPlayerChatCooldownUpdated) : nullptr;
  if (shouldListen) {
    database->Listen(cooldown, Kind::Value, this, &FirebaseManager::UserChatCooldownChanged);
  } else {
    database->Unlisten(cooldown, Kind::Value, this, &FirebaseManager::UserChatCooldownChanged);
  }
}

void FirebaseManager::UserChatCooldownChanged(const DatabaseEvent& event) {
  // On a copy, since the callback may replace itself.
  if (!event.error) CallIfSet(LongCallback(onChatCooldownUpdated), event.snapshot.AsLong().value_or(0));
}

// The id names the player whose cooldown is set, which need not be the local one.
Task<bool> FirebaseManager::SetChatCooldown(const std::string& id, int64_t endTime) {
  return Succeeds(CallGateway(ServerContract::Functions::CHATS_SET_USER_COOLDOWN,
                              {{ChatParams::USER_ID, id}, {ChatParams::END_TIME, endTime}}));
}

Task<bool> FirebaseManager::SetMessageAsCollcted(const std::string& messageId) {
  return Succeeds(CallGateway(ServerContract::Functions::MESSAGES_MARK_AS_READ,
                              {{ServerContract::Params::Messages::MESSAGE_ID, messageId}}));
}

// Watches the local player's messages that are still marked as not collected. Without a ready
// database or a valid user id nothing is listened to, and the caller has to try again later.
void FirebaseManager::ListenForUncollectedMessages() {
  if (!IsDBReady() || !ArenaPlayer::IsUserIdValid(userId))
    return VortisanLogger::LogWarning("Aborting GetUncollectedMessages");
  const DatabaseQuery uncollected = DatabaseQuery(ServerContract::Paths::MESSAGES)
                                        .Child(userId)
                                        .OrderByChild(ServerContract::Records::DID_COLLECT)
                                        .EqualTo(false);
  // A Value event brings the whole result of the query each time. When one of three uncollected
  // messages changes, all three are handled again, so receivers of the event must cope with
  // repeats.
  database->Listen(uncollected, Kind::Value, this, &FirebaseManager::OnNewMessage);
}

void FirebaseManager::OnNewMessage(const DatabaseEvent& event) {
  if (event.error) return LogDatabaseError(*event.error);
  if (!event.snapshot.HasChildren()) return;
  // The records are copied into the callback, because it may run long after this event has gone.
  localPlayerProvider->RunWhenLocalPlayerReady([this, records = event.snapshot.Children()](Player&) {
    for (const DataSnapshot& record : records) HandleMessageSnapshot(record);
  });
}

// Each record has its own try block, so one that cannot be parsed leaves a breadcrumb and the
// others in the batch are still handled.
void FirebaseManager::HandleMessageSnapshot(const DataSnapshot& record) {
  try {
    const Ref<ArenaMessage> message = BackendRecords::ReadWithKey(record, &ArenaMessage::key);
    // The same record is read a second time in its sent form, whose rewards need mapping before
    // they can replace those of the message.
    const Ref<SlimArenaMessageDTO> sent = BackendRecords::Read<SlimArenaMessageDTO>(record);
    message->rewards = MapRewards(*modelMapper, sent->rewards);
    message->refundRewards = MapRewards(*modelMapper, sent->refundRewards);
    // The task isn't awaited, so the loop goes on to the next record without waiting for this
    // one's match. Messages may therefore be announced in another order than they were stored.
    UpdateMessageContent(message);
  } catch (const std::exception& error) {
    ErrorReportWrapper::Breadcrumb(error.what(), BreadcrumbType::Manual,
                                   {{"key", record.Key()},
                                    {"rawJsonValue", record.RawJson()},
                                    {"exception", error.what()},
                                    {"stacktrace", Log::CurrentStackTrace()}});
  }
}

// Takes the message by value, which keeps it alive while the match loads. Messages of another
// type, or without a path, skip the lookup.
Task<> FirebaseManager::UpdateMessageContent(Ref<ArenaMessage> message) {
  if (message->type == ArenaMessageType::Match && !message->infoPath.empty()) {
    message->match = co_await GetMatch(message);
    // The attacker is followed only when the match was found, as the id is taken from it.
    if (message->match) ListenToPlayerChanges(message->match->attackerId);
  }
  // Raised last, so that receivers see the match already in place. It is raised even when the
  // lookup gave null.
  OnArenaMessageReceived(message);
}

}  // namespace velmora
