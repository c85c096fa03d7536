/*
 * Ties the kinds of mission to the quest counters behind them, with 0 for no counter. IsCounter
 * and IsKingdomLevelCounter are worked out from MissionTypeToQuestId, so a new case there changes
 * both. IsHeroQuery and DoesShowCounter list their kinds by hand and have to be kept up
 * separately.
 */
#include "game/progress/missions/mission_type.h"

#include <algorithm>

#include "game/progress/quests/quest_counters.h"

namespace velmora {

int32_t QuestId(MissionType type) {
  switch (type) {
    case MissionType::SpendEnergy:
      return ToQuestId(Quests::SpendEnergy);
    case MissionType::ArenaDefeatSpecificClass:
      return ToQuestId(Quests::ArenaDefeatSpecificClass);
    case MissionType::SummonSpecificRarityHeroes:
      return ToQuestId(Quests::SummonSpecificRarityHeroes);
    case MissionType::CompleteSpecificCampaignLevel:
      return ToQuestId(Quests::CompleteSpecificCampaignLevel);
    default:
      return 0;
  }
}

// The pairing is by case, not by number or name: FightArenaBattles reads DailyDedovoBattle, and
// CompleteKingTrials reads DailyRavezezoBattle.
int32_t MissionTypeToQuestId(KingdomLevelMissionType type) {
  using enum KingdomLevelMissionType;
  switch (type) {
    case RecruitHeroes:
      return ToQuestId(Quests::Recruit);
    case TrainingDummiesUse:
      return ToQuestId(Quests::TrainingDummiesUse);
    case TomesUse:
      return ToQuestId(Quests::TomesUse);
    case CompleteStoryStagesAtDifficulty:
      return ToQuestId(Quests::CompleteStageAtDifficulty);
    case FightArenaBattles:
      return ToQuestId(Quests::DailyDedovoBattle);
    case UpgradePillarsStats:
      return ToQuestId(Quests::UpgradePillarsOfPower);
    case SummonHeroes:
      return ToQuestId(Quests::DailySummon);
    case SacrificeHeroes:
      return ToQuestId(Quests::Sacrifice);
    case CollectTournamentPoints:
      return ToQuestId(Quests::OnlineCollectTrophies);
    case AscendHeroes:
      return ToQuestId(Quests::Ascend);
    case CompleteCampaignStages:
      return ToQuestId(Quests::LocalExploreArea);
    case CompleteKingTrials:
      return ToQuestId(Quests::DailyRavezezoBattle);
    // Kinds without a counter, such as JoinGuild and UpgradeStructure, end here.
    default:
      return 0;
  }
}

bool IsKingdomLevelCounter(int32_t questId) {
  // Zero is ruled out first, because the kinds without a counter map to 0 and would match it.
  return questId != 0 && std::ranges::count(EnumValues<KingdomLevelMissionType>(), questId, MissionTypeToQuestId) > 0;
}

bool IsCounter(KingdomLevelMissionType type) { return MissionTypeToQuestId(type) != 0; }

bool IsHeroQuery(KingdomLevelMissionType type) {
  using enum KingdomLevelMissionType;
  // None of these kinds has a counter, so IsCounter is false for them.
  return type == CommandHeroes || type == CommandHeroesAtLevel || type == CommandHeroesAtRank ||
         type == CommandHeroesAtAscendLevel;
}

bool DoesShowCounter(KingdomLevelMissionType type) {
  using enum KingdomLevelMissionType;
  // A new kind shows a counter unless it is added here. This is not the same as IsCounter:
  // CommandHeroes shows one but has no quest counter.
  return type != CompleteSpecificStage && type != CompleteTrialByLevel && type != JoinGuild &&
         type != CompleteCampaignDifficulty;
}

}  // namespace velmora
