/*
 * Follows messages through PlayerMessagesManager, from being added to being claimed, outdated or
 * deleted. Ordinary messages are held and listed, while system messages act on the player, the
 * story progress or the session as they are added and stay out of the list. Age is measured
 * against the test clock, so advancing it makes held messages older. Message only builds one,
 * Order also delivers it, and Listed reads back the keys in the inbox's order.
 */
#include "core/time/timestamps.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/data/economy/mines_static_data.h"
#include "game/data/economy/welcome_back_data.h"
#include "game/player/player_test.h"
#include "game/progress/mines/mine.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/saga_progress_data.h"
#include "game/progress/story/stage_progress.h"
#include "game/save/player_data.h"
#include "game/social/inbox/player_messages_manager.h"

namespace velmora {
namespace {

// Seven days of 86400 seconds.
constexpr int32_t WEEK = 604800;

class PlayerMessagesTest : public PlayerTest {
 protected:
  PlayerMessagesManager& Inbox() { return Me().MessagesManager(); }

  Ref<ArenaMessage> Message(std::string key, int32_t ageSeconds = 0) {
    const auto message = MakeRef<ArenaMessage>(std::move(key));
    message->time = ToTimestamp(clock.Now().AddSeconds(-ageSeconds));
    return message;
  }

  // The key is the name of the type, so two orders of one type count as the same message delivered
  // twice.
  void Order(SystemMessageTypes type, PlayerRewards rewards = {}, std::string infoPath = "") {
    const Ref<ArenaMessage> message = Message(ToString(type));
    message->type = ArenaMessageType::SystemMessage;
    message->sysType = type;
    // The same rewards go into both lists, so the order works whichever of them its type reads.
    message->rewards = message->refundRewards = std::move(rewards);
    message->infoPath = std::move(infoPath);
    Inbox().AddMessageToCache(message, true);
  }

  std::vector<std::string> Listed() {
    return Select(Inbox().GetInboxMessages(), [](const auto& message) { return message->key; });
  }
};

TEST_F(PlayerMessagesTest, AMessageLivesForAWeek) {
  // One message has a second left of its week and the other a whole day, which puts them on either
  // side of the deletion warning.
  const auto old = Message("old", WEEK - 1), fresh = Message("fresh", WEEK - 86400);
  EXPECT_FALSE(Inbox().AddMessageToCache(Message("stale", WEEK), true));
  EXPECT_TRUE(Inbox().AddMessageToCache(old, true));
  EXPECT_TRUE(Inbox().AddMessageToCache(fresh, true));
  // Refused for its key alone, as this message is new and the held one is almost a week old.
  EXPECT_FALSE(Inbox().AddMessageToCache(Message("old"), true));
  EXPECT_TRUE(Inbox().ShouldWarnMessageBeDeletedSoon(*old));
  EXPECT_FALSE(Inbox().ShouldWarnMessageBeDeletedSoon(*fresh));

  clock.Advance(TimeSpan::FromSeconds(1));
  Inbox().ClearOldMessages();
  // The older message is now exactly WEEK old and still listed, although a new one of that age was
  // refused above; it goes one second later. The list has the newest first, not the first added.
  EXPECT_THAT(Listed(), ElementsAre("fresh", "old"));
  clock.Advance(TimeSpan::FromSeconds(1));
  Inbox().ClearOldMessages();
  EXPECT_THAT(Listed(), ElementsAre("fresh"));

  Inbox().ClaimMessage(*fresh);
  Inbox().DeleteAllCollectedMessages();
  EXPECT_THAT(Listed(), IsEmpty());
  EXPECT_THAT(Inbox().ClaimedMsg(), IsEmpty());
}

TEST_F(PlayerMessagesTest, AKeyStaysTakenWhileItsMessageIsHeldButAWelcomeBackComesAgain) {
  const auto reward = Message("reward");
  ASSERT_TRUE(Inbox().AddMessageToCache(reward, true));
  // The reward has outlived its week, but nothing has cleared it yet, so its key still blocks a
  // second one.
  clock.Advance(TimeSpan::FromSeconds(WEEK + 1));
  EXPECT_FALSE(Inbox().AddMessageToCache(Message("reward"), true));
  EXPECT_THAT(Inbox().MsgCache(), ElementsAre(reward));

  Inbox().AddWelcomeBackMessage({});
  Inbox().ClaimMessage(*Inbox().MsgCache().at(0));
  clock.Advance(TimeSpan::FromDays(90));
  Inbox().AddWelcomeBackMessage({});
  EXPECT_THAT(Listed(), ElementsAre("welcome-back"));
  EXPECT_TRUE(Inbox().HasUnclaimedMessages());
}

TEST_F(PlayerMessagesTest, ClaimingALostDefenceSendsTheGuardsHome) {
  const OverworldLocation place(3, 3, 2);
  StaticData().minesStaticData->datas.push_back(
      MakeRef<MineStaticData>(MineStaticData{place, 1, OverworldObject::MineGold}));
  const Ref<Mine> mine = Me().GetOrCreatePlayerMine(place);
  Me().UpdateCharacterInfo(Recruit(), 0, Status::Mining, place);
  // The defence that held must come first: the lost one sends the guard home, and nobody would be
  // left for the other check.
  for (const int32_t result : {ArenaMatch::DEFENDER_WON, ArenaMatch::ATTACKER_WON}) {
    const Ref<ArenaMessage> message = Message(std::to_string(result));
    message->type = ArenaMessageType::Match;
    message->overworldLocation = place;
    message->match = MakeRef<ArenaMatch>();
    message->match->result = result;
    Inbox().ClaimMessage(*message);
    EXPECT_EQ(Me().IsProtectingMine(*mine), result == ArenaMatch::DEFENDER_WON);
  }
}

TEST_F(PlayerMessagesTest, SystemMessagesActOnceAndAreNeverListed) {
  Order(SystemMessageTypes::ResetCurrencies, {Reward(RewardType::gold, 500)});
  for (int delivery = 0; delivery < 2; ++delivery) Order(SystemMessageTypes::Refund, {Reward(RewardType::gold, 100)});
  // The reset leaves 500 gold and the refund takes 100 back, which makes 400. Had the second
  // delivery acted too, 300 would be left.
  EXPECT_EQ(Me().Gold(), 400);

  Order(SystemMessageTypes::CompleteStage, {}, "0-2");
  EXPECT_TRUE(Get<IGameProgressManager>().IsComplete("0-2"));
  EXPECT_TRUE(Get<IGameProgressManager>().GetOrCreateStageProgress("1-1")->unlocked);

  Order(SystemMessageTypes::ResetClock);
  EXPECT_TRUE(Session().GameRestartRequested());
  EXPECT_THAT(Listed(), IsEmpty());
  EXPECT_FALSE(Inbox().HasUnclaimedMessages());
}

// Completing a stage from the server moves the player's place in the story on to the episode of the stage that follows,
// but never back; a stage that the map does not know changes nothing.
TEST_F(PlayerMessagesTest, AStageCompletedByTheServerMovesTheStoryOnButNeverBack) {
  const auto storyEpisode = [&] {
    for (const KeyAndEpisodeIndex& current :
         Me().Data().GetSagaProgressData(SagaDifficulty::Normal)->currentEpisodeIndexes)
      if (current.episodeType == EpisodeType::Story) return current.episodeIndex;
    // No story entry gives -1, which cannot be mistaken for the first episode, 0.
    return -1;
  };
  // Each order has a key of its own, as the server gives them.
  const auto complete = [&](const std::string& stageId) {
    const Ref<ArenaMessage> order = Message("complete-" + stageId);
    order->type = ArenaMessageType::SystemMessage;
    order->sysType = SystemMessageTypes::CompleteStage;
    order->infoPath = stageId;
    // A failed ASSERT leaves only this lambda, and the test goes on. The unknown stage passes it
    // as well: its order is accepted and the completion then logs an error.
    ASSERT_TRUE(Inbox().AddMessageToCache(order, true));
  };
  Me().Data().GetSagaProgressData(SagaDifficulty::Normal)->currentEpisodeIndexes = {{EpisodeType::Story, 0}};
  auto& progress = Get<IGameProgressManager>();

  // The stage after 0-2 is 1-1, so the story moves from episode 0 to 1.
  complete("0-2");
  EXPECT_TRUE(progress.GetOrCreateStageProgress("1-1")->unlocked);
  EXPECT_EQ(storyEpisode(), 1);
  complete("0-1");
  EXPECT_EQ(storyEpisode(), 1) << "an early stage does not take a later episode away";

  complete("no-such-stage");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unable to find stageId (no-such-stage) for completion")));
  EXPECT_EQ(storyEpisode(), 1);
}

}  // namespace
}  // namespace velmora
