/*
 * Records a seen artifact under its base id and finds its game data again from that id.
 */
#include "game/save/collection/known_artifact_data.h"

#include "core/collections/ref_lists.h"
#include "core/json/archive.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"

namespace velmora {

KnownArtifactData::KnownArtifactData(const ArtifactData& artifact)
    : id(artifact.BaseArtifactID()), stars(artifact.Stars()), type(artifact.artifactType) {}

Ref<ArtifactData> KnownArtifactData::GetArtifactData() const {
  // Compares with the base id, so the one-star tier's data comes back even if `stars` is 3.
  return FindRef(DataLoader::GetAllArtifactsData(), [this](const auto& artifact) { return artifact.itemID == id; });
}

void KnownArtifactData::Fields(Archive& a) {
  a("id", id);
  a("stars", stars);
  a("wasRevealed", wasRevealed);
  a("type", type);
}

}  // namespace velmora
