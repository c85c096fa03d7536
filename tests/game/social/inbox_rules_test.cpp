/*
 * Calls the inbox rules directly on messages built in place, with no player or manager: whether a
 * claimed message is passed in as a flag. They decide if a presentation credits nothing, what the
 * button reads, what a batch claim may take and which text is shown.
 */
#include <gtest/gtest.h>

#include "game/arena/arena_message.h"
#include "game/rewards/records/player_reward.h"
#include "game/social/inbox/inbox_rules.h"

namespace velmora {
namespace {

// Only a presentation that runs may be told to credit nothing: a claimed message without rewards presents nothing,
// and so must leave the flag for the next message's rewards alone.
TEST(InboxRulesTest, OnlyAClaimedMessageWithRewardsSkipsItsCollection) {
  ArenaMessage empty("note");
  ArenaMessage rewarded("gold");
  // An amount of 0 is enough, because the rule asks whether the message has rewards and not what
  // they are worth.
  rewarded.rewards = {MakeRef<PlayerReward>(RewardType::gold, 0)};
  EXPECT_FALSE(InboxRules::SkipsCollection(empty, true));
  EXPECT_FALSE(InboxRules::SkipsCollection(rewarded, false));
  EXPECT_TRUE(InboxRules::SkipsCollection(rewarded, true));
  EXPECT_EQ(InboxRules::ButtonText(empty, false), "View");
  EXPECT_EQ(InboxRules::ButtonText(rewarded, false), "Claim");
  EXPECT_EQ(InboxRules::ButtonText(rewarded, true), "View");
  ArenaMessage announcement("a");
  announcement.type = ArenaMessageType::Announcement;
  EXPECT_FALSE(InboxRules::CanBatchClaim(announcement, false));
  EXPECT_TRUE(InboxRules::CanBatchClaim(rewarded, false));
  EXPECT_FALSE(InboxRules::CanBatchClaim(rewarded, true));
}

// The second argument is the fetched text, or nullopt if there is none. Without it, a web address
// gives an error text, or a fallback for the what's new message, while an infoPath that is no
// address is itself the text.
TEST(InboxRulesTest, AnAnnouncementShowsItsTextOrWhatStandsInForIt) {
  ArenaMessage whatsNew("whatsnew-9.5");
  whatsNew.infoPath = "https://files/whatsnew.txt";
  EXPECT_EQ(InboxRules::ShownText(whatsNew, std::nullopt), InboxRules::WHATS_NEW_FALLBACK);
  EXPECT_EQ(InboxRules::ShownText(whatsNew, "New heroes!"), "New heroes!");
  ArenaMessage other("news");
  other.infoPath = "http://files/news.txt";
  EXPECT_EQ(InboxRules::ShownText(other, std::nullopt), InboxRules::CONTENT_ERROR);
  ArenaMessage welcome("welcome");
  welcome.infoPath = "Welcome back!";
  EXPECT_EQ(InboxRules::ShownText(welcome, std::nullopt), "Welcome back!");
}

}  // namespace
}  // namespace velmora
