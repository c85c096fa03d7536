/*
 * Draws artifacts in two steps: the callback names a rarity, then a random member of that rarity
 * is taken. The groups are built anew for each call, so what one call takes is available again to
 * the next.
 */
#include "game/heroes/artifacts/artifact_system.h"

#include <map>

#include "core/random/random_picks.h"
#include "game/data/artifacts/artifact_data.h"

namespace velmora {

std::vector<Ref<ArtifactData>> ArtifactSystem::SelectRandomArtifactsFromSeries(
    int32_t numOfArtifacts, const std::function<ObjectRarity()>& getObjectRarity) const {
  std::map<ObjectRarity, std::vector<Ref<ArtifactData>>> artifactsByRarity;
  for (const auto& artifact : allArtifacts) artifactsByRarity[artifact->rarity].push_back(artifact);

  std::vector<Ref<ArtifactData>> drawn;
  for (int32_t draw = 0; draw < numOfArtifacts; ++draw) {
    const auto group = artifactsByRarity.find(getObjectRarity());
    // The draw is used up without a retry, so the result can be shorter than requested.
    if (group == artifactsByRarity.end()) continue;
    if (auto artifact = TakeRandomElement(group->second)) drawn.push_back(std::move(artifact));
  }
  return drawn;
}

}  // namespace velmora
