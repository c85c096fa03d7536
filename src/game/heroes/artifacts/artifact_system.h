#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

struct ArtifactData;
enum class ObjectRarity : int32_t;

// Draws distinct random artifacts from a list.
class ArtifactSystem {
 public:
  explicit ArtifactSystem(std::vector<Ref<ArtifactData>> allArtifacts) : allArtifacts(std::move(allArtifacts)) {}

  // A draw of a rarity that the list lacks, or has run out of, adds nothing.
  std::vector<Ref<ArtifactData>> SelectRandomArtifactsFromSeries(
      int32_t numOfArtifacts, const std::function<ObjectRarity()>& getObjectRarity) const;

 private:
  std::vector<Ref<ArtifactData>> allArtifacts;
};

}  // namespace velmora
