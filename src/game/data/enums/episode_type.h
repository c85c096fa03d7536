/*
 * Tells story episodes from guild episodes.
 */
#pragma once

#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(EpisodeType, Story = 0, Guild = 1);

}  // namespace velmora
