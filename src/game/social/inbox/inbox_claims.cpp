/*
 * Claims inbox messages one at a time, as a match result, or all together. Each path reads whether
 * a message was claimed before it marks it so, because that answer decides whether side effects
 * and special rewards are due. The presentation is optional: without it the claim is still
 * recorded and only the showing is left out. Claim and ClaimAll share the handling of an ended
 * league and the saving of special rewards.
 */
#include "game/social/inbox/inbox_claims.h"

#include <string>

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/battle/battle_info.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/saga/special_rewards.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/social/inbox/inbox_rules.h"
#include "game/social/inbox/player_messages_manager.h"

namespace velmora::InboxClaims {

void Claim(Player& player, const Ref<ArenaMessage>& message, IVictoryAnimationManager* presentation,
           IAnalyticsManager& analytics, std::vector<Vector2> rewardPositions) {
  PlayerMessagesManager& inbox = player.MessagesManager();
  // Read once, before ClaimMessage below changes the answer; the rest of the method relies on this
  // earlier state.
  const bool claimed = inbox.DidClaimMessage(*message);
  if (presentation) presentation->skipNextCollection = InboxRules::SkipsCollection(*message, claimed);
  if (message->type == ArenaMessageType::LeagueEnded)
    HandleLeagueEndedMessageSideEffects(player, *message, !claimed, analytics);
  if (presentation) presentation->PresentArenaMessage(message, std::move(rewardPositions));
  inbox.ClaimMessage(*message);
  // A message claimed before can be shown again, but its special rewards are not saved twice and
  // its heroes are not reported twice.
  if (claimed) return;
  // The presentation may have opened the message's chests into what they hold, which is what is kept here.
  for (const Ref<PlayerReward>& reward : message->rewards)
    SaveSpecialRewardIfNeeded(player, *reward, OverworldLocation::Zero);
  const std::string source = message->type == ArenaMessageType::LeagueEnded ? "EventReward" : "Inbox";
  for (const Ref<PlayerReward>& reward : message->rewards) {
    if (reward->rewardType != RewardType::hero) continue;
    // A hero reward that yields no character is left out of the report.
    if (const Ref<Character> hero = reward->GetCharacter()) analytics.ReportRecruit(*hero, source);
  }
}

bool ClaimMatch(Player& player, const Ref<ArenaMessage>& message, IVictoryAnimationManager* presentation,
                IAnalyticsManager& analytics, std::vector<Vector2> rewardPositions) {
  // False comes back only when the defender won and this call made the claim; a message claimed
  // earlier or a lost defence gives true.
  if (player.MessagesManager().DidClaimMessage(*message)) return true;
  if (!DefenderWon(*message)) {
    Claim(player, message, presentation, analytics, std::move(rewardPositions));
    return true;
  }
  // The match's rewards are shown before Claim presents the message itself. They are worked out
  // only when there is a presentation to show them.
  if (presentation) presentation->PresentRewards(MatchRewards(message), "Match");
  Claim(player, message, presentation, analytics, std::move(rewardPositions));
  return false;
}

std::vector<Ref<PlayerReward>> ClaimAll(Player& player, IVictoryAnimationManager* presentation,
                                        IAnalyticsManager& analytics) {
  PlayerMessagesManager& inbox = player.MessagesManager();
  std::vector<Ref<PlayerReward>> rewards;
  for (const Ref<ArenaMessage>& message : inbox.GetInboxMessages()) {
    if (!InboxRules::CanBatchClaim(*message, inbox.DidClaimMessage(*message))) continue;
    // Rewards listed on the message take precedence; those of the battle are worked out only for a
    // won defence whose message lists none.
    if (!message->rewards.empty()) {
      rewards.insert(rewards.end(), message->rewards.begin(), message->rewards.end());
    } else if (message->type == ArenaMessageType::Match && DefenderWon(*message)) {
      const auto won = MatchRewards(message);
      rewards.insert(rewards.end(), won.begin(), won.end());
    }
    if (message->type == ArenaMessageType::LeagueEnded)
      HandleLeagueEndedMessageSideEffects(player, *message, true, analytics);
    // Messages without rewards are marked as claimed too, as long as the rules let them join the
    // batch.
    inbox.ClaimMessage(*message);
  }
  // Merging comes after the loop, so the player sees one combined list and special rewards are
  // saved from the merged records.
  const auto merged = GoldSystem::GetMergedRewards(rewards);
  // Nothing to show or save, though the messages above stay claimed.
  if (merged.empty()) return {};
  if (presentation) presentation->PresentInboxCollectAllRewards(merged, "reward");
  for (const Ref<PlayerReward>& reward : merged) SaveSpecialRewardIfNeeded(player, *reward, OverworldLocation::Zero);
  return merged;
}

// A message without a match counts as not won.
bool DefenderWon(const ArenaMessage& message) { return message.match && message.match->DidDefenderWin(); }

std::vector<Ref<PlayerReward>> MatchRewards(const Ref<ArenaMessage>& message) {
  const Ref<BattleInfo> battle = BattleInfo::BattleInfoFromMessage(message);
  if (!battle) return {};
  // The summary is brought up to date before the rewards are read from the battle.
  battle->UpdateSummaryResults();
  return battle->RewardsPerBattle();
}

void HandleLeagueEndedMessageSideEffects(Player& player, const ArenaMessage& message, bool isFirstTime,
                                         IAnalyticsManager& analytics) {
  if (message.type != ArenaMessageType::LeagueEnded) {
    VortisanLogger::LogWarning(
        "HandleLeagueEndedMessageSideEffects was invoked for a message that is not of type LeagueEnded. Actual "
        "message: " +
        velmora::ToJson(message));
    return;
  }
  // Collecting a league's end a second time must not count another cycle for the side quests or
  // repeat the events.
  if (!isFirstTime) return;
  const AnalyticsParameters parameters = {
      {"type", message.cycle}, {"rank", message.score.rank}, {"groupName", message.groupingName}};
  // Ranks 1 to 3 send both events: rank 3 reports PvPWinner and then the collection, while rank 4
  // or 0 reports the collection alone.
  if (message.score.rank >= 1 && message.score.rank <= 3) analytics.ReportGenericEvent("PvPWinner", parameters);
  analytics.ReportGenericEvent("OnlineEventEndCollected", parameters);
  player.SideQuestManager().PlayerCompletedPvPCycle();
}

}  // namespace velmora::InboxClaims
