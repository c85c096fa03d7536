#pragma once

#include <vector>

#include "core/math/vector2.h"
#include "core/ownership/ref.h"

namespace velmora {

class IAnalyticsManager;
class IVictoryAnimationManager;
class Player;
struct ArenaMessage;
struct PlayerReward;

// The inbox's claims, whoever presses for them. The scene's presentation shows a message's rewards and credits them
// as the player accepts them; a claim records itself in the player's inbox and keeps what comes with the first claim
// only: the special rewards, the analytics and the quests. A claim without a presentation records itself and credits
// nothing.
namespace InboxClaims {

// Claims one message. A message claimed before is presented as collected and credits nothing, and its lasting effects,
// a blacksmith who joins or a place that counts as visited, came with its first claim; a league's end counts its
// analytics and its cycle's quest before it is presented. `rewardPositions` are where the presentation lets quick
// rewards fly from: the detailed message's cells, or none.
void Claim(Player& player, const Ref<ArenaMessage>& message, IVictoryAnimationManager* presentation,
           IAnalyticsManager& analytics, std::vector<Vector2> rewardPositions);

// Claims the report of a match at one of the player's mines. The first claim of a defence that held presents its
// battle's rewards as "Match", which the presentation credits, and then claims the report as `Claim` does; that of
// any other report only claims it. Answers whether the report goes on to show its battle: every press but the first
// of a defence that held, whose rewards are shown instead.
bool ClaimMatch(Player& player, const Ref<ArenaMessage>& message, IVictoryAnimationManager* presentation,
                IAnalyticsManager& analytics, std::vector<Vector2> rewardPositions);

// Collects all: claims, in the inbox's order, every message that may be claimed with the others, gathering its rewards,
// or the battle's of a defence that held, and counting a league's end as its first claim. Has the presentation show the
// rewards merged and credit them as "reward", and keeps the special rewards among them; it reports no recruits. Answers
// the rewards merged, none when there was nothing to claim, which claims the messages all the same.
std::vector<Ref<PlayerReward>> ClaimAll(Player& player, IVictoryAnimationManager* presentation,
                                        IAnalyticsManager& analytics);

// Whether the report is of a match whose defender, the local player, won.
bool DefenderWon(const ArenaMessage& message);

// What the battle of a match's report gave its winner, as its record sums it up. The report must hold its match.
std::vector<Ref<PlayerReward>> MatchRewards(const Ref<ArenaMessage>& message);

// What the first claim of a league's or a live event's end counts: its winners' and its collection's analytics, and
// the quest of a cycle completed. Another message is logged and left alone.
void HandleLeagueEndedMessageSideEffects(Player& player, const ArenaMessage& message, bool isFirstTime,
                                         IAnalyticsManager& analytics);

}  // namespace InboxClaims
}  // namespace velmora
