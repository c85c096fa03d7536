/*
 * Numbers the action counters and turns a counter into the id of the side quest that watches it.
 * The number is the link between the two, so renumbering an entry would make a side quest watch a
 * different counter. The range has gaps, for instance between 27 and 35 and between 38 and 48, so
 * walking it by adding one meets numbers that name no counter. The lowest entry is 16, which
 * leaves 0 free of meaning.
 */
#pragma once

#include "core/text/enum.h"

namespace velmora {

// The action counters. A side quest's id is the id of the counter it watches.
VELMORA_ENUM(Quests, Char = 16, CollectGold = 17, SpendGold = 18, RankUp = 19, Completion = 20, OrbCollect = 21,
             Training = 22, OpenChest = 23, Levelup = 24, Recruit = 25, ItemCollect = 26, ItemUse = 27,
             ExploreArea = 35, GainXp = 36, Battle = 37, UpgradeArtifact = 38, BoostHero = 48, Login = 49,
             OnlineCapture = 51, OnlineCollectGold = 52, OnlineCollectTrophies = 53, OnlineUniqueEnemies = 54,
             OnlineSlayer = 55, OnlineCompletionist = 56, NewStoryStage = 65, StageExploreComplete = 66,
             ArtifactEquip = 67, PvpComplete = 68, GuildComplete = 69, PurchaseOrbPack = 70, ExpeditionCollect = 71,
             GoldMineCollect = 72, CompleteAllDaily = 73, SpendGoldInTraining = 74, CompleteArenaCycle = 75,
             CompleteGuildCampaigns = 76, CompleteAllWeekly = 77, LocalExploreArea = 78, DailyUpgradeExpedition = 79,
             DailyUpgradeMine = 80, Summon = 81, DailySummon = 82, DailyDedovoBattle = 83, DailyRavezezoBattle = 84,
             Dedovo = 85, TrainingDummiesUse = 86, TomesUse = 87, UpgradePillarsOfPower = 88, Sacrifice = 89,
             Ascend = 90, CompleteStageAtDifficulty = 91, KingdomLevel = 92, CompleteAllMonthly = 93,
             MonthlyCompleteAllDaily = 94, MonthlySummon = 95, MonthlyUpgradeArtifact = 96, MonthlyRankup = 97,
             MonthlyAscend = 98, MonthlyExploreCampaign = 99, MonthlyDedOvo = 100, MonthlyTournaments = 101,
             UpgradeArtifactEvent = 102, SpendEnergy = 103, UseChestKeys = 104, WinArenaFights = 105,
             ArenaDefeatSpecificClass = 106, SummonSpecificRarityHeroes = 107, UpgradeHero = 110,
             CompleteAllSeasonal = 111, CompleteSpecificCampaignLevel = 112, GainTomesWisdom = 113,
             GainTomesForce = 114, GainTomesFaith = 115, GainTomesValor = 116, CompleteHeroStage = 117,
             CollectGoldLocal = 118);

// A plain cast with no lookup: CollectGold gives 17. It is right only as long as the quest content
// uses the same numbers as the enum.
constexpr int32_t ToQuestId(Quests counter) { return static_cast<int32_t>(counter); }

}  // namespace velmora
