/*
 * Answers what a hero's scheme puts in each position and whether it is a dual-weapon scheme.
 */
#include "game/data/artifacts/artifact_scheme_data.h"

#include <algorithm>

#include "core/json/archive.h"

namespace velmora {

ArtifactTypes ArtifactSchemeData::ArtifactTypeForPosition(ArtifactPositions position) const {
  // `at` throws `std::out_of_range` when `types` is too short to include the position.
  return types.at(static_cast<size_t>(position));
}

bool ArtifactSchemeData::DoBothHandsHaveArtifact(ArtifactTypes type) const {
  return ArtifactTypeForPosition(ArtifactPositions::LHand) == type &&
         ArtifactTypeForPosition(ArtifactPositions::RHand) == type;
}

bool ArtifactSchemeData::IsDualWeapon() const {
  using enum ArtifactTypes;
  // Both hands must hold the same one of these four types, so a sword with a dagger does not
  // count.
  return std::ranges::any_of(std::array{Spear, Axe, Sword, Dagger},
                             [&](ArtifactTypes type) { return DoBothHandsHaveArtifact(type); });
}

void ArtifactSchemeData::Fields(Archive& a) {
  a("name", name);
  a("id", id);
  a("types", types);
}

}  // namespace velmora
