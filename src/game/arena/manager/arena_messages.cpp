/*
 * Files incoming arena messages in the player's inbox and tells the server which ones have been
 * dealt with. A message that the inbox takes waits in markAsReadMessages until
 * UpdateMessagesOnServer; one that it does not take, and that is not waiting already, is reported
 * at once.
 */
#include "core/collections/list_functions.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/backend/i_firebase_manager.h"
#include "game/player/player.h"
#include "game/social/inbox/player_messages_manager.h"

namespace velmora {

void ArenaManager::MessageReceived(const Ref<ArenaMessage>& message) {
  const Ref<Player> player = LocalPlayer();
  if (!player) return;
  if (player->MessagesManager().AddMessageToCache(message, /*increaseActionCounter=*/true)) {
    markAsReadMessages.push_back(message->key);
  } else if (!Contains(markAsReadMessages, message->key)) {
    backend->SetMessageAsCollcted(message->key);
  }
}

void ArenaManager::UpdateMessagesOnServer() {
  // The list is emptied before the sending, so a second call does not report the same keys again.
  for (const std::string& key : std::exchange(markAsReadMessages, {})) backend->SetMessageAsCollcted(key);
}

void ArenaManager::ListenToPlayersInInbox() {
  const Ref<Player> player = LocalPlayer();
  if (!player) return;
  for (const Ref<ArenaMessage>& message : player->MessagesManager().GetInboxMessages()) {
    if (message->match && !message->match->attackerId.empty()) GetPlayerFromFirebase(message->match->attackerId);
  }
}

}  // namespace velmora
