#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/artifact_types.h"

namespace velmora {

class Archive;

// Which type of artifact a kind of hero wears at each position.
struct ArtifactSchemeData {
  std::string name;
  int32_t id = 0;
  std::vector<ArtifactTypes> types;  // indexed by ArtifactPositions

  ArtifactTypes ArtifactTypeForPosition(ArtifactPositions position) const;
  bool DoBothHandsHaveArtifact(ArtifactTypes type) const;
  bool IsDualWeapon() const;

  void Fields(Archive& a);
};

struct ArtifactSchemesListData {
  std::vector<Ref<ArtifactSchemeData>> artifactSchemes;
};

}  // namespace velmora
