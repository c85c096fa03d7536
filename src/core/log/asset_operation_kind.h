#pragma once

#include "core/text/enum.h"

namespace velmora {

// What the content loader tells of its work, counted among the game's technical health.
VELMORA_ENUM(AssetOperationKind, Load, Complete, Fail, Release);

}  // namespace velmora
