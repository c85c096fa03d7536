#include "game/social/inbox/inbox_claims.h"

#include "core/time/timestamps.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/battle/records/battle_data.h"
#include "game/data/economy/mines_static_data.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/player/counters/i_player_actions_count_manager.h"
#include "game/player/player_test.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/quest_counters.h"
#include "game/progress/quests/quests_data.h"
#include "game/progress/quests/side_quest_data.h"
#include "game/rewards/presentation/victory_presentation.h"
#include "game/social/inbox/player_messages_manager.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

using testing::Not;

class InboxClaimsTest : public PlayerTest {
 protected:
  InboxClaimsTest() {
    // A daily quest that counts the cycles completed, so that the count is kept.
    SideQuestData& quest = *StaticData().sideQuestsData->sideQuests.emplace_back(MakeRef<SideQuestData>());
    quest.name = ToString(Quests::CompleteArenaCycle);
    quest.questID = ToQuestId(Quests::CompleteArenaCycle);
    quest.type = SideQuestType::DailyTemplate;
    quest.variable1Levels = {5};
    quest.victoryCondition.conditionType = VictoryConditionType::InternalQuestProgress;
    // The board of a gold mine's battles.
    StaticData().battleMapsData->maps.push_back(MakeRef<BattleData>(15, BattleScenery::Mines, 7, 9));
  }

  void SetUp() override {
    PlayerTest::SetUp();
    presentation = MakeRef<VictoryPresentation>();
  }

  Ref<ArenaMessage> Message(const std::string& key, ArenaMessageType type, PlayerRewards rewards = {}) {
    const auto message = MakeRef<ArenaMessage>(key);
    message->type = type;
    message->rewards = std::move(rewards);
    message->time = ToTimestamp(clock.Now());
    Me().MessagesManager().AddMessageToCache(message, true);
    return message;
  }

  void Claim(const Ref<ArenaMessage>& message) {
    InboxClaims::Claim(Me(), message, presentation.Get(), Analytics(), {});
    AcceptAll();
  }

  // Accepts what the presentation shows until it ends.
  void AcceptAll() {
    for (int step = 0; presentation->IsPlaying() && step < 20; ++step) {
      if (const auto done = presentation->Accept();
          done == VictoryAcceptStep::ShowRewards || done == VictoryAcceptStep::NextPage)
        presentation->ShowRewards();
    }
  }

  // A report of a raid on the player's mine, fought by two of the player's heroes on each side.
  Ref<ArenaMessage> Raid(const std::string& key, const Ref<Mine>& mine, int32_t result) {
    const auto message = Message(key, ArenaMessageType::Match);
    message->overworldLocation = mine->Location();
    message->match = MakeRef<ArenaMatch>();
    message->match->attackerId = "raider";
    message->match->result = result;
    for (const Ref<Character>& hero : Me().AllCharacters()) {
      message->match->attackerStartChars.push_back(MakeRef<CharacterData>(*hero->Data()));
      message->match->defenderStartChars.push_back(MakeRef<CharacterData>(*hero->Data()));
      message->match->attackerEndHP.push_back(result == ArenaMatch::DEFENDER_WON ? 0 : hero->CurrHealth());
      message->match->defenderEndHP.push_back(result == ArenaMatch::DEFENDER_WON ? hero->CurrHealth() : 0);
    }
    return message;
  }

  Ref<Mine> GuardedMine() {
    const OverworldLocation place(3, 3, 2);
    StaticData().minesStaticData->datas.push_back(
        MakeRef<MineStaticData>(MineStaticData{place, 1, OverworldObject::MineGold}));
    const Ref<Mine> mine = Me().GetOrCreatePlayerMine(place);
    Me().UpdateCharacterInfo(Recruit(SWORDSMAN), 0, Status::Mining, place);
    Recruit(ARCHER);
    return mine;
  }

  int32_t CyclesCounted() {
    return Get<IPlayerActionsCountManager>().GetActionCount(ToQuestId(Quests::CompleteArenaCycle),
                                                            SideQuestType::DailyTemplate);
  }

  int Heroes(int32_t baseId) {
    return static_cast<int>(std::ranges::count_if(
        Me().AllCharacters(), [&](const Ref<Character>& hero) { return hero->BaseId() == baseId; }));
  }

  Ref<VictoryPresentation> presentation;
};

// The first claim credits the rewards once they are accepted, keeps a structure as visited and reports the hero as a
// recruit; a second claim of the same message is shown as collected and gives, keeps and reports nothing more.
TEST_F(InboxClaimsTest, AMessageCreditsKeepsAndReportsItsRewardsWithItsFirstClaimOnly) {
  const auto message =
      Message("gift", ArenaMessageType::Rewards,
              {Reward(RewardType::gold, 500), PlayerReward::PlayerStructureReward(OverworldObject::Inn),
               PlayerReward::PlayerRewardHero(ARCHER, 1, 1)});
  const int64_t gold = Me().Gold();
  Claim(message);
  EXPECT_TRUE(Me().MessagesManager().DidClaimMessage(*message));
  EXPECT_EQ(Me().Gold(), gold + 500);
  EXPECT_EQ(Heroes(ARCHER), 1);
  EXPECT_TRUE(Me().HasVisitedObjectAtLocation(OverworldLocation::Zero, OverworldObject::Inn));
  EXPECT_THAT(Analytics().CallsOf("ReportRecruit"), ElementsAre(HasSubstr("Inbox")));

  Claim(message);
  EXPECT_EQ(Me().Gold(), gold + 500);
  EXPECT_EQ(Heroes(ARCHER), 1);
  EXPECT_EQ(Analytics().Count("ReportRecruit"), 1);
}

// A league's end counts its winners among the first three, its collection and the cycle's quest with its first claim,
// and reports its hero as an event's reward; a claim again counts nothing.
TEST_F(InboxClaimsTest, ALeaguesEndCountsItsRankAndItsCycleOnce) {
  const auto ended = [&](const std::string& key, int32_t rank) {
    const auto message = Message(key, ArenaMessageType::LeagueEnded, {PlayerReward::PlayerRewardHero(HEALER, 1, 1)});
    message->cycle = key;
    message->score.rank = rank;
    message->groupingName = "Hill";
    return message;
  };
  const auto second = ended("spring", 2), sixth = ended("summer", 6);
  const int32_t cycles = CyclesCounted();
  Claim(second);
  Claim(second);
  EXPECT_THAT(Analytics().CallsOf("ReportGenericEvent"),
              ElementsAre("ReportGenericEvent(PvPWinner, [type=spring, rank=2, groupName=Hill])",
                          "ReportGenericEvent(OnlineEventEndCollected, [type=spring, rank=2, groupName=Hill])"));
  EXPECT_THAT(Analytics().CallsOf("ReportRecruit"), ElementsAre(HasSubstr("EventReward")));
  EXPECT_EQ(CyclesCounted(), cycles + 1);

  Analytics().calls.clear();
  Claim(sixth);
  EXPECT_THAT(Analytics().CallsOf("ReportGenericEvent"),
              ElementsAre("ReportGenericEvent(OnlineEventEndCollected, [type=summer, rank=6, groupName=Hill])"));
  EXPECT_EQ(CyclesCounted(), cycles + 2);
}

// A defence that held shows and credits its battle's rewards with its first press, and goes to its battle with every
// later one; a defence lost is claimed at once, sends its guards home, pays nothing and goes to its battle.
TEST_F(InboxClaimsTest, ADefenceThatHeldPaysWithItsFirstPressAndEveryOtherReportGoesToItsBattle) {
  const Ref<Mine> mine = GuardedMine();
  const auto held = Raid("held", mine, ArenaMatch::DEFENDER_WON), lost = Raid("lost", mine, ArenaMatch::ATTACKER_WON);
  ASSERT_TRUE(InboxClaims::DefenderWon(*held));
  ASSERT_FALSE(InboxClaims::DefenderWon(*lost));
  const int64_t gold = Me().Gold();
  EXPECT_FALSE(InboxClaims::ClaimMatch(Me(), held, presentation.Get(), Analytics(), {}));
  EXPECT_TRUE(Me().MessagesManager().DidClaimMessage(*held));
  AcceptAll();
  const int64_t paid = Me().Gold();
  EXPECT_GT(paid, gold);

  EXPECT_TRUE(InboxClaims::ClaimMatch(Me(), held, presentation.Get(), Analytics(), {}));
  AcceptAll();
  EXPECT_EQ(Me().Gold(), paid);
  EXPECT_TRUE(Me().IsProtectingMine(*mine));

  EXPECT_TRUE(InboxClaims::ClaimMatch(Me(), lost, presentation.Get(), Analytics(), {}));
  AcceptAll();
  EXPECT_TRUE(Me().MessagesManager().DidClaimMessage(*lost));
  EXPECT_EQ(Me().Gold(), paid);
  EXPECT_FALSE(Me().IsProtectingMine(*mine));
}

// Collect all claims every message but the announcements in one go: it credits the rewards of each and the battle's of
// a defence that held together, counts a league's end once and reports no recruits; a second press finds nothing, as
// does an inbox of messages without rewards, which are claimed all the same.
TEST_F(InboxClaimsTest, CollectAllClaimsEachMessageButTheAnnouncementsAndCreditsTheirRewardsTogether) {
  const Ref<Mine> mine = GuardedMine();
  const auto note = Message("note", ArenaMessageType::Rewards);
  ASSERT_THAT(InboxClaims::ClaimAll(Me(), presentation.Get(), Analytics()), IsEmpty());
  EXPECT_TRUE(Me().MessagesManager().DidClaimMessage(*note));
  EXPECT_FALSE(presentation->IsPlaying());

  const auto news = Message("news", ArenaMessageType::Announcement, {Reward(RewardType::gold, 50)});
  const auto gift = Message("gift", ArenaMessageType::Rewards, {Reward(RewardType::gold, 500)});
  const auto guard = Message("guard", ArenaMessageType::MineGuard, {Reward(RewardType::gold, 300)});
  const auto held = Raid("held", mine, ArenaMatch::DEFENDER_WON), lost = Raid("lost", mine, ArenaMatch::ATTACKER_WON);
  const auto ended = Message("ended", ArenaMessageType::LeagueEnded, {PlayerReward::PlayerRewardHero(HEALER, 1, 1)});
  ended->cycle = "spring";
  ended->score.rank = 1;
  const int32_t battleGold = InboxClaims::MatchRewards(held).at(0)->amount;
  ASSERT_GT(battleGold, 0);
  const int64_t gold = Me().Gold();
  const int32_t cycles = CyclesCounted();

  EXPECT_THAT(InboxClaims::ClaimAll(Me(), presentation.Get(), Analytics()), Not(IsEmpty()));
  AcceptAll();
  EXPECT_EQ(Me().Gold(), gold + 800 + battleGold);
  EXPECT_EQ(Heroes(HEALER), 1);
  for (const auto& message : {gift, guard, held, lost, ended})
    EXPECT_TRUE(Me().MessagesManager().DidClaimMessage(*message)) << message->key;
  EXPECT_FALSE(Me().MessagesManager().DidClaimMessage(*news));
  EXPECT_FALSE(Me().IsProtectingMine(*mine));
  EXPECT_EQ(Analytics().Count("ReportRecruit"), 0);
  EXPECT_THAT(Analytics().CallsOf("ReportGenericEvent"),
              ElementsAre(HasSubstr("PvPWinner"), HasSubstr("OnlineEventEndCollected")));
  EXPECT_EQ(CyclesCounted(), cycles + 1);

  EXPECT_THAT(InboxClaims::ClaimAll(Me(), presentation.Get(), Analytics()), IsEmpty());
  EXPECT_EQ(Me().Gold(), gold + 800 + battleGold);
  EXPECT_EQ(CyclesCounted(), cycles + 1);
}

// The league's effects asked of another message are logged and count nothing.
TEST_F(InboxClaimsTest, TheLeaguesEffectsOfAnotherMessageAreLoggedAndCountNothing) {
  const auto gift = Message("gift", ArenaMessageType::Rewards);
  const int32_t cycles = CyclesCounted();
  LogCapture log;
  InboxClaims::HandleLeagueEndedMessageSideEffects(Me(), *gift, true, Analytics());
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("not of type LeagueEnded. Actual message: {")));
  EXPECT_EQ(Analytics().Count("ReportGenericEvent"), 0);
  EXPECT_EQ(CyclesCounted(), cycles);
}

}  // namespace
}  // namespace velmora
