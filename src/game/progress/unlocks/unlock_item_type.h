#pragma once

#include <string>

#include "core/text/enum.h"

namespace velmora {

// A feature that opens as the player advances.
VELMORA_ENUM(UnlockItemType, DedOvoArena = 0, Tournaments = 1, Campaigns = 2, AscensionAltar = 3, GoldMine = 4,
             Ravezezo = 5, GuildStory = 6, Forge = 7, GuildCampaigns = 8, Expeditions = 9, TrainingGrounds = 10,
             RankUpAltar = 11, SagaDifficulty2 = 12, SagaDifficulty3 = 13, SagaDifficulty4 = 14, PillarsOfPower = 15);

// The feature's name as the player reads it.
std::string PrettyName(UnlockItemType itemType);

}  // namespace velmora
