#pragma once

#include <cstdint>

#include "core/ownership/ref.h"
#include "game/data/enums/artifact_types.h"

namespace velmora {

class Archive;
struct ArtifactData;

// An artifact that the player has seen. All its star tiers share the entry.
struct KnownArtifactData {
  // The item id of the one-star tier.
  int32_t id = 0;
  int32_t stars = 0;
  bool wasRevealed = false;
  ArtifactTypes type = ArtifactTypes::None;

  KnownArtifactData() = default;
  explicit KnownArtifactData(const ArtifactData& artifact);

  // Empty when the game has no such artifact.
  Ref<ArtifactData> GetArtifactData() const;

  void Fields(Archive& a);
};

}  // namespace velmora
