#pragma once

#include <optional>

#include "core/text/enum.h"
#include "game/data/enums/character_faction.h"

namespace velmora {

// The values are the ids of the campaigns' maps.
VELMORA_ENUM(CampaignType, Any = 0, HauntedWoods = 6, PiratesCove = 12, Deadlands = 23, GoblinWatch = 24,
             IronMines = 31);

std::optional<CharacterFaction> ToFaction(CampaignType type);

}  // namespace velmora
