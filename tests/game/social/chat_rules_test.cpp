#include <gmock/gmock.h>

#include "game/social/chat/chat_channel.h"
#include "game/social/chat/chat_message.h"
#include "game/social/chat/chat_rules.h"

namespace velmora {
namespace {

Ref<ChatMessage> Line(std::string key, std::string userId, std::string text = "hi") {
  const auto message = MakeRef<ChatMessage>();
  message->key = std::move(key);
  message->userId = std::move(userId);
  message->text = std::move(text);
  return message;
}

std::vector<std::string> Keys(const ChatChannel& channel) {
  std::vector<std::string> keys;
  for (const auto& message : channel.messages) keys.push_back(message->key);
  return keys;
}

// A line that comes twice, or again after the player went away and back, shows once; the player's own echo waits
// while a line of theirs is in flight, since that line stands for it.
TEST(ChatRulesTest, ALineShowsOnceAndTheOwnEchoWaitsForTheLineInFlight) {
  ChatChannel channel(ChatChannel::Types::General, "global", "global-1");
  EXPECT_TRUE(ChatRules::AcceptIncoming(channel, Line("a", "bob"), "me"));
  EXPECT_FALSE(ChatRules::AcceptIncoming(channel, Line("a", "bob"), "me"));
  const auto sending = Line("", "me");
  channel.messages.push_back(sending);
  EXPECT_FALSE(ChatRules::AcceptIncoming(channel, Line("b", "me"), "me"));
  EXPECT_TRUE(ChatRules::AcceptIncoming(channel, Line("c", "bob"), "me"));
  sending->key = "b";
  EXPECT_FALSE(ChatRules::AcceptIncoming(channel, Line("b", "me"), "me"));
  EXPECT_THAT(Keys(channel), testing::ElementsAre("a", "b", "c"));
  EXPECT_TRUE(ChatRules::Remove(channel, "a"));
  EXPECT_FALSE(ChatRules::Remove(channel, "a"));
  EXPECT_THAT(Keys(channel), testing::ElementsAre("b", "c"));
}

// A failed line is sent again as a line in flight: without the key of a failure, its echo does not show it twice.
TEST(ChatRulesTest, ALineSentAgainIsInFlightSoItsEchoIsNotShownTwice) {
  ChatChannel channel(ChatChannel::Types::Guild, "guilds", "g1");
  const auto failed = Line(ChatMessage::LOCAL_ONLY_KEY, "me");
  failed->errorSending = true;
  channel.messages.push_back(failed);
  ChatRules::PrepareResend(*failed);
  EXPECT_FALSE(failed->errorSending);
  EXPECT_FALSE(ChatRules::AcceptIncoming(channel, Line("k1", "me"), "me"));
  EXPECT_EQ(channel.messages.size(), 1u);
}

TEST(ChatRulesTest, AuthorsAndModeratorsTakeBackPlayersLinesButNotTheGames) {
  const auto bobs = Line("a", "bob");
  EXPECT_TRUE(ChatRules::CanDelete(*bobs, "bob", false));
  EXPECT_FALSE(ChatRules::CanDelete(*bobs, "me", false));
  EXPECT_TRUE(ChatRules::CanDelete(*bobs, "me", true));
  bobs->type = ChatMessage::Types::System;
  EXPECT_FALSE(ChatRules::CanDelete(*bobs, "bob", true));
  EXPECT_FALSE(ChatRules::IsTimedOut(0, 1000));
  EXPECT_FALSE(ChatRules::IsTimedOut(999, 1000));
  EXPECT_TRUE(ChatRules::IsTimedOut(1001, 1000));
}

TEST(ChatRulesTest, TheGamesLinesNameTheirPlayers) {
  const auto nameOf = [](const std::string& id) { return id == "u7" ? std::string("Hawkeye") : std::string(); };
  EXPECT_EQ(ChatRules::ReplaceTokens("{name} beat {u7} and {U9}{}", "Ann", nameOf), "Ann beat Hawkeye and No Name{}");
}

}  // namespace
}  // namespace velmora
