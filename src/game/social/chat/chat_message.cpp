/*
 * Creates a message from the signed-in user and lists its stored members. A new message has an
 * empty key, which is how ChatRules recognises a line in flight.
 */
#include "game/social/chat/chat_message.h"

#include "core/json/archive.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/backend/i_firebase_manager.h"

namespace velmora {

ChatMessage::ChatMessage(std::string text, const ITimeProvider& clock)
    : text(std::move(text)), userId(IFirebaseManager::Instance().UserId()), time(ToTimestamp(clock.Now())) {}

void ChatMessage::Fields(Archive& a) {
  // These names are the stored format, so renaming one loses touch with messages saved under the
  // old name.
  a("text", text);
  a("type", type);
  a("userId", userId);
  a(Keys::TIME, time);
}

}  // namespace velmora
