#pragma once

#include "core/ownership/ref.h"
#include "game/data/enums/artifact_types.h"

namespace velmora {

class Character;
struct ArtifactData;

// One artifact chosen to be salvaged: which, who wears it, and where.
struct ArtifactPick {
  Ref<ArtifactData> artifact;
  Ref<Character> owner;
  ArtifactPositions position = ArtifactPositions::Head;

  bool operator==(const ArtifactPick&) const = default;
};

}  // namespace velmora
