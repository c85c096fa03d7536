#pragma once

#include <string>

#include "core/text/enum.h"

namespace velmora {

// What a victory presentation celebrates. The values index the banner pictures and colours, so they never change;
// 8 and 12 are not used.
VELMORA_ENUM(VictoryAnimationType, ChestOpen = 0, BattleWon = 1, QuestComplete = 2, ChallengeComplete = 3,
             UncollectedReward = 4, Rewards = 5, SideQuestComplete = 6, OfferPurchased = 7, LeagueCompleted = 9,
             ForgeOpen = 10, InnFound = 11, TavernFound = 13, StageCompleted = 14, BarracksFound = 15, OrbSackOpen = 16,
             DedOvoVictory = 17, DedOvoDefeat = 18, RavezezoVictory = 19, ChestBattleVictory = 20,
             ChanceRewardOpen = 21);

VELMORA_ENUM(VictoryAnimationStageCompletionType, StageExplore = 0, QuickStageCompletion = 1,
             CampaignStageCompletion = 2);

// The picture above the rewards, which says why they came.
VELMORA_ENUM(VictoryReasonKind, Uncollected = 0, Victory = 1, StageVictory = 2, Chest = 3, ChanceReward = 4,
             OrbSack = 5, Forge = 6, Quest = 7, LeagueRanking = 8, StructureFound = 9, DedOvo = 10, Ravezezo = 11);

// How a presentation of one type is laid out.
struct VictoryTypeLook {
  std::string title;
  std::string acceptHint;
  bool hideBanner = false;               // the chest titles stand in its place
  bool isStructureReason = false;        // the title goes on the chest description label
  bool isEnergyStructureReason = false;  // shows the energy cap rising
  bool IsDedOvoReason = false;
  bool showsRewardsByItself = false;  // otherwise the first accept shows them
  bool showsHint = true;
};

namespace VictoryAnimationTypes {

// Throws std::out_of_range for a value that has no look.
VictoryTypeLook LookOf(VictoryAnimationType type);
// The analytics source of a stage completion; throws std::out_of_range for an unknown value.
std::string SourceOf(VictoryAnimationStageCompletionType type);
}  // namespace VictoryAnimationTypes

}  // namespace velmora
