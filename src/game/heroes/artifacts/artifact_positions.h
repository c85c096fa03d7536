#pragma once

#include "core/text/enum.h"

namespace velmora {

// The places on a hero where an artifact can be worn.
VELMORA_ENUM(ArtifactPositions, Head = 0, Neck = 1, LHand = 2, RHand = 3, Feet = 4, Finger = 5, Skin = 6);

inline constexpr size_t ARTIFACT_POSITION_COUNT = 7;

}  // namespace velmora
