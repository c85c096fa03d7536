#pragma once

#include "core/text/enum.h"

namespace velmora {

// An entry of the play modes list.
VELMORA_ENUM(PlayModeType, Campaigns = 0, DedOvoArena = 1, Tournaments = 2, Challenges = 3, GuildStory = 4,
             GuildCampaigns = 5, Ravezezo = 6);

}  // namespace velmora
