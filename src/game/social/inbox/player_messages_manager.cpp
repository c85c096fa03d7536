/*
 * Keeps the inbox as two lists in the player's record: the cached messages and the keys of the
 * claimed ones. A claim only adds a key, so the message itself stays listed until it is deleted or
 * expires. Messages enter through AddMessageToCache and leave through Forget, which drops message
 * and claim together. Changes to the lists raise onMessageListUpdated, while a save is requested
 * here only when collected messages are deleted.
 */
#include "game/social/inbox/player_messages_manager.h"

#include <tuple>

#include "core/build_info.h"
#include "core/collections/list_functions.h"
#include "core/collections/ref_lists.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/data/consts/system_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/welcome_back_data.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/file/data_saver.h"
#include "game/save/player_data.h"
#include "game/session/i_save_game_service.h"
#include "game/social/inbox/i_message_popups.h"
#include "game/social/inbox/system_messages.h"

namespace velmora {

namespace {

using Types = ArenaMessage::Types;

// The lifetime is 604800 seconds, so a message 600000 seconds old has 4800 left and one 604801
// seconds old has -1. At exactly 0 a message is no longer accepted, but ClearOldMessages does not
// remove it yet.
int32_t SecondsLeft(const ArenaMessage& message) {
  return PlayerMessagesManager::MESSAGE_LIFETIME_SECONDS - LocalSecondsSinceTimestamp(message.time);
}

bool HasExpired(const Ref<ArenaMessage>& message) { return SecondsLeft(*message) < 0; }

// Other types, system messages among them, may sit in the cache but are neither shown nor counted
// as unclaimed.
bool IsListed(const Ref<ArenaMessage>& message) {
  return IsContainedIn(message->type, Types::Rewards, Types::MineGuard, Types::LeagueEnded, Types::Match,
                       Types::Announcement, Types::GuildInvite, Types::GuildJoinRequest, Types::DedovoCycleEnded);
}

// Checks the record as well as the type, so callers may dereference `match` once this is true.
bool IsMatchResult(const ArenaMessage& message) { return message.type == Types::Match && message.match; }

// Stamped with the present time, so that its whole lifetime lies ahead. `text` may also be a path,
// as it is for the what's new message.
Ref<ArenaMessage> Announcement(std::string key, std::string title, std::string text, const PlayerRewards& rewards) {
  const auto message = MakeRef<ArenaMessage>(std::move(key));
  message->type = Types::Announcement;
  message->time = ToTimestamp(TimeProvider().Now());
  message->displayText = std::move(title);
  message->infoPath = std::move(text);
  message->rewards = CopiesOf(rewards);
  return message;
}

}  // namespace

PlayerMessagesManager::PlayerMessagesManager(Player& player) : player(&player) {}

const PlayerMessagesManager::Messages& PlayerMessagesManager::MsgCache() const { return player->Data().msgCache; }

const std::vector<std::string>& PlayerMessagesManager::ClaimedMsg() const { return player->Data().claimedMsgKeys; }

PlayerMessagesManager::Messages PlayerMessagesManager::GetInboxMessages() const {
  return OrderByDescending(Where(MsgCache(), IsListed), [](const Ref<ArenaMessage>& message) { return message->time; });
}

bool PlayerMessagesManager::HasUnclaimedMessages() const {
  return Exists(MsgCache(), [&](const auto& message) { return IsListed(message) && !DidClaimMessage(*message); });
}

bool PlayerMessagesManager::DidClaimMessage(const ArenaMessage& message) const {
  return Contains(ClaimedMsg(), message.key);
}

bool PlayerMessagesManager::ShouldWarnMessageBeDeletedSoon(const ArenaMessage& message) const {
  // Begins just after six days: at an age of 518401 seconds, 86399 are left, which is under the
  // 86400 of the warning.
  return !DidClaimMessage(message) && SecondsLeft(message) < WARNING_SECONDS;
}

PlayerMessagesManager::Messages PlayerMessagesManager::GetUncollectedMessagesForLocation(
    const ArenaLeague& league, const OverworldLocation& location) const {
  // The filter below reads league.data, so invalid data has to leave here.
  if (!league.IsDataValid()) return {};
  const Messages results = Where(MsgCache(), [&](const Ref<ArenaMessage>& message) {
    return IsMatchResult(*message) && message->cycle == league.data->cycle->id &&
           message->overworldLocation == location && !DidClaimMessage(*message);
  });
  // The result decides first and the time only breaks ties, older before newer. Each message has a
  // match here, since the filter kept match results only.
  return OrderBy(results, [](const auto& message) { return std::tuple(message->match->result, message->time); });
}

bool PlayerMessagesManager::AddMessageToCache(const Ref<ArenaMessage>& message, bool increaseActionCounter) {
  if (!player->IsMainLocalPlayer() || SecondsLeft(*message) <= 0) return false;
  // Claimed and expired messages block their key too, for as long as they are in the cache.
  if (Exists(MsgCache(), [&](const auto& other) { return other->key == message->key; })) return false;

  player->Data().msgCache.push_back(message);
  if (increaseActionCounter) ++player->Data().actionsCounter;
  if (message->type == Types::Match) player->RefreshMine(message->overworldLocation);
  // The message stays in the cache after its order is carried out, so the same key arriving again
  // is refused above and the order does not run twice.
  if (message->type == Types::SystemMessage) HandlePlayerSystemMessage(*player, *message);
  onMessageListUpdated();
  return true;
}

void PlayerMessagesManager::AddWhatsNewMessage() {
  const std::string version(BuildInfo::APP_VERSION);
  // With the version in the key, calling this again adds nothing while that version's message is
  // held, and a new version gets a message of its own.
  AddMessageToCache(Announcement(Format("whatsnew-{0}", version), Format("What's new ({0})", version),
                                 DataLoader::WHATS_NEW_VERSION_PATH(),
                                 GameConsts::System::WhatsNewFormats::RewardsForAppVersion(version)),
                    /*increaseActionCounter=*/false);
}

void PlayerMessagesManager::AddWelcomeBackMessage(const WelcomeBackData& welcomeBackData) {
  // Its key is the same each time, and the last one may linger expired until the inbox is opened: it goes first, so
  // that it does not keep the player from this one.
  ClearOldMessages();
  const auto message = Announcement(welcomeBackData.welcomeBackMessageKey, welcomeBackData.welcomeBackDisplayText,
                                    welcomeBackData.welcomeBackMessage, welcomeBackData.welcomeBackRewards);
  // A refused message must not pop up, so the popup waits for the cache's answer.
  if (AddMessageToCache(message, /*increaseActionCounter=*/false) && popups) popups->QueueMessagePopup(message);
}

void PlayerMessagesManager::ClaimMessage(const ArenaMessage& message) {
  // Makes a second claim harmless: the key is held once, and the counter and the mine are touched
  // by the first claim only.
  if (DidClaimMessage(message)) return;
  player->Data().claimedMsgKeys.push_back(message.key);
  ++player->Data().actionsCounter;
  if (const Ref<Mine> mine = IsMatchResult(message) ? player->TryGetMine(message.overworldLocation) : nullptr) {
    // A lost defence takes the player out of the mine before its status is refreshed, so that the
    // status reflects the departure.
    if (!message.match->DidDefenderWin()) player->ForcePlayerLeftMine(*mine, *player);
    mine->RefreshStatus();
  }
  onMessageListUpdated();
}

// Does not check for a claim itself; the caller passes a message that may go.
void PlayerMessagesManager::DeleteClaimedMessage(Ref<ArenaMessage> message) {
  DeleteMessageData(message);
  NotifyMessageListUpdated();
}

void PlayerMessagesManager::DeleteAllCollectedMessages() {
  // Where gathers the matches before the loop starts, so deleting from the cache does not disturb
  // the iteration.
  for (const auto& message : Where(MsgCache(), [&](const auto& other) { return DidClaimMessage(*other); }))
    DeleteMessageData(message);
  NotifyMessageListUpdated();
}

void PlayerMessagesManager::ClearOldMessages() {
  const Messages expired = Where(MsgCache(), HasExpired);
  for (const Ref<ArenaMessage>& message : expired) Forget(message);
  // Stays silent when nothing had expired, so listeners do not refresh for nothing.
  if (!expired.empty()) onMessageListUpdated();
}

// Takes its own Ref on purpose: erasing from the cache could otherwise destroy the message, or the
// Ref to it, before its key is read for the claims.
void PlayerMessagesManager::Forget(Ref<ArenaMessage> message) {
  std::erase_if(player->Data().msgCache, [&](const auto& held) { return held->key == message->key; });
  std::erase(player->Data().claimedMsgKeys, message->key);
}

// The Ref passed in must not be an element of msgCache, because Forget erases there and the
// message is still read afterwards. Both callers pass a Ref held elsewhere.
void PlayerMessagesManager::DeleteMessageData(const Ref<ArenaMessage>& message) {
  Forget(message);
  if (IsMatchResult(*message) && !message->match->matchKey.empty())
    DataSaver::DeleteFromDiskCache(message->match->matchKey);
}

void PlayerMessagesManager::NotifyMessageListUpdated() {
  saveGameService->RequestSaveGame();
  onMessageListUpdated();
}

}  // namespace velmora
