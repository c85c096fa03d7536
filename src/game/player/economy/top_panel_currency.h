#pragma once

#include "core/text/enum.h"

namespace velmora {

// What one bar of the top panel counts.
VELMORA_ENUM(TopPanelCurrency, Gold = 0, Diamond = 1, Hero = 2, ScoutMap = 3, WorldEnergy = 4, TournamentEnergy = 5,
             FullRefillWorldEnergy = 6, FullRefillTournamentEnergy = 7, Key = 8, Power = 9, GuildEnergy = 10,
             FullRefillGuildEnergy = 11, Hammer = 12, TrainEnergy = 13, CampaignHeroesLeft = 14,
             CampaignHeroesRevivalTimer = 15, SummonCommon = 16, SummonUncommon = 17, SummonArena = 18,
             SummonHalloween = 19, DedOvoArenaEnergy = 20, FullRefillDedOvoArenaEnergy = 21, DedOvoScore = 22,
             SummonChristmas = 23, HeroSoul = 24, GuildCampaignHeroesLeft = 25, BasicWisdomTomes = 26,
             AdvancedWisdomTomes = 27, ExpertWisdomTomes = 28, BasicForceTomes = 29, AdvancedForceTomes = 30,
             ExpertForceTomes = 31, BasicFaithTomes = 32, AdvancedFaithTomes = 33, ExpertFaithTomes = 34,
             BasicValorTomes = 35, AdvancedValorTomes = 36, ExpertValorTomes = 37, OfflineCampaignHeroesLeft = 38,
             BronzePillarsCurrency = 39, SilverPillarsCurrency = 40, GoldPillarsCurrency = 41, SummonPremium = 42,
             ArmySizeCap = 43, SummonSeasonal = 44, EvoItem = 45, SummonValor = 46);

}  // namespace velmora
