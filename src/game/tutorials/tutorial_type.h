#pragma once

#include "core/text/enum.h"

namespace velmora {

// Completed tutorials are saved by these numbers.
VELMORA_ENUM(TutorialType, XP = 0, Battle = 1, Stage = 2, Rank = 3, Training = 4, QuickBattle = 5, RangedBattle = 6,
             IntroStageBattle = 7, IntroStageFinalBattle = 8, BattleTrees = 9, BattleTowers = 10, Treasury1 = 11,
             GoldMine = 12, NextEpisode = 13, StageNodeE0S2 = 14, StageNodeE0S3 = 15, StageNodeE0S4 = 16,
             StageNodeE0S5 = 17, Treasury2 = 18, Summon = 19, CampaignsIntro = 20, CampaignsHp = 21, Artifact = 22,
             DedOvoIntro = 23, DedOvoIntro2 = 24, Summon2 = 25, Ravezezo = 26, Ascend = 27, AltarOfSouls = 28,
             KingdomCastle = 29, RankUpComplete = 30, AutoExplore = 31);

}  // namespace velmora
