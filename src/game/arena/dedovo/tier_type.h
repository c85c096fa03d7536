#pragma once

#include "core/text/enum.h"

namespace velmora {

// The ladder of the attack-and-defence arena.
VELMORA_ENUM(TierType, Bronze1 = 0, Bronze2 = 1, Bronze3 = 2, Silver1 = 3, Silver2 = 4, Silver3 = 5, Gold1 = 6,
             Gold2 = 7, Gold3 = 8, Platinum = 9);

}  // namespace velmora
