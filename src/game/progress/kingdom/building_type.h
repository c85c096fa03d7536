#pragma once

#include "core/text/enum.h"

namespace velmora {

// The buildings whose upgrades the castle level caps.
VELMORA_ENUM(BuildingType, Mine = 0, Expedition = 1);

}  // namespace velmora
