/*
 * Maps presentation types to their titles, hints and layout flags, and stage completion types to
 * analytics names. Both functions are plain switches without a default, so a value with no case
 * reaches the throw at the end.
 */
#include "game/rewards/presentation/victory_animation_type.h"

#include <stdexcept>

namespace velmora::VictoryAnimationTypes {

// The initialisers name just the fields that differ from VictoryTypeLook's defaults: an unnamed
// flag stays false, showsHint stays true and an unnamed hint stays empty. SideQuestComplete, for
// example, gets a title but no hint text, and waits for the first accept to show its rewards.
VictoryTypeLook LookOf(VictoryAnimationType type) {
  using T = VictoryAnimationType;
  switch (type) {
    case T::ChestOpen:
      return {.title = "Treasure!", .acceptHint = "Tap to open", .hideBanner = true};
    case T::BattleWon:
      return {.title = "We won!", .acceptHint = "Tap to complete"};
    case T::QuestComplete:
      return {.title = "Completed!", .showsRewardsByItself = true};
    case T::ChallengeComplete:
      return {.title = "Completed!", .acceptHint = "Tap to open"};
    case T::UncollectedReward:
    case T::Rewards:
      return {.title = "Collect!", .acceptHint = "Tap to collect", .showsRewardsByItself = true};
    case T::SideQuestComplete:
    case T::LeagueCompleted:
      return {.title = "Completed!"};
    case T::OfferPurchased:
      return {.title = "Thank you!", .acceptHint = "Tap to collect"};
    case T::ForgeOpen:
      return {.title = "Forge", .acceptHint = "Tap to collect"};
    case T::InnFound:
      return {.title = "Inn Found!",
              .acceptHint = "Tap to collect",
              .hideBanner = true,
              .isStructureReason = true,
              .isEnergyStructureReason = true};
    case T::TavernFound:
      return {.title = "Tavern Found!", .acceptHint = "Tap to collect", .hideBanner = true, .isStructureReason = true};
    case T::StageCompleted:
      return {.title = "We won!", .acceptHint = "Claim", .showsRewardsByItself = true};
    case T::BarracksFound:
      return {.title = "Barracks Found!",
              .acceptHint = "Tap to collect",
              .hideBanner = true,
              .isStructureReason = true,
              .isEnergyStructureReason = true};
    case T::OrbSackOpen:
    case T::ChanceRewardOpen:
      return {.title = "Treasure!", .acceptHint = "Tap to open"};
    case T::DedOvoVictory:
      return {
          .title = "We won!", .acceptHint = "Tap to continue", .IsDedOvoReason = true, .showsRewardsByItself = true};
    case T::DedOvoDefeat:
      return {.title = "Defeat", .acceptHint = "Tap to continue", .IsDedOvoReason = true, .showsRewardsByItself = true};
    // The hint is switched off here as well as left empty, and the rewards appear without a first
    // accept.
    case T::RavezezoVictory:
      return {.title = "We won!", .showsRewardsByItself = true, .showsHint = false};
    case T::ChestBattleVictory:
      return {.title = "We won!", .acceptHint = "Tap to continue"};
  }
  // Reached by a number cast to the enum that has no case, such as 8 or 12.
  throw std::out_of_range("animationType: Unhandled enum value!");
}

// Two of the three names differ from their enumerators: QuickStageCompletion gives StageQuick and
// CampaignStageCompletion gives CampaignStage.
std::string SourceOf(VictoryAnimationStageCompletionType type) {
  switch (type) {
    case VictoryAnimationStageCompletionType::StageExplore:
      return "StageExplore";
    case VictoryAnimationStageCompletionType::QuickStageCompletion:
      return "StageQuick";
    case VictoryAnimationStageCompletionType::CampaignStageCompletion:
      return "CampaignStage";
  }
  throw std::out_of_range("stageCompletionType");
}

}  // namespace velmora::VictoryAnimationTypes
