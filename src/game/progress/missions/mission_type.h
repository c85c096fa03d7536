#pragma once

#include <cstdint>

#include "core/text/enum.h"

namespace velmora {

// The kinds of season mission.
VELMORA_ENUM(MissionType, SimpleMission = 0, SpendEnergy = 1, ArenaDefeatSpecificClass = 2,
             SummonSpecificRarityHeroes = 3, CompleteSpecificCampaignLevel = 4);

// The kinds of castle mission.
VELMORA_ENUM(KingdomLevelMissionType, CompleteSpecificStage = 0, CommandHeroes = 1, RecruitHeroes = 2,
             TrainingDummiesUse = 3, TomesUse = 4, CommandHeroesAtLevel = 5, CommandHeroesAtRank = 6,
             CommandHeroesAtAscendLevel = 7, CompleteStoryStagesAtDifficulty = 8, CompleteTrialByLevel = 9,
             FightArenaBattles = 10, UpgradePillarsStats = 11, SummonHeroes = 12, SacrificeHeroes = 13,
             UpgradeStructure = 14, JoinGuild = 15, CollectTournamentPoints = 16, AscendHeroes = 17,
             CompleteCampaignStages = 18, CompleteKingTrials = 19, CompleteCampaignDifficulty = 20,
             UpgradeSpecificStructureToLevel = 21);

// The counter that a season mission of this kind drives; 0 for a simple mission, which names its own.
int32_t QuestId(MissionType type);

// The counter that a castle mission of this kind reads; 0 when it reads none.
int32_t MissionTypeToQuestId(KingdomLevelMissionType type);
// Whether any kind of castle mission reads this counter.
bool IsKingdomLevelCounter(int32_t questId);
bool IsCounter(KingdomLevelMissionType type);
bool IsHeroQuery(KingdomLevelMissionType type);
bool DoesShowCounter(KingdomLevelMissionType type);

}  // namespace velmora
