/*
 * Keeps a hero's worn artifacts in two forms: item ids by slot in the character data, and loaded
 * ArtifactData in the equippedArtifacts map. RefreshArtifactsList rebuilds the map from the ids,
 * while SetArtifactToPosition changes both together. Either can lead to RefreshSkinId, which
 * derives the hero's skin from the artifact in the Skin slot.
 */
#include "game/heroes/character.h"

#include "core/log/vortisan_logger.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/artifacts/artifact_scheme_data.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"

namespace velmora {
namespace {

constexpr size_t POSITION_COUNT = std::size(PlayerArtifactsManager::ALL_ARTIFACT_SLOTS);

}  // namespace

const ArtifactSchemeData* Character::ArtifactScheme() const {
  for (const auto& scheme : DataLoader::GetArtifactSchemesData()) {
    if (scheme->id == baseData->artifactScheme) return scheme.Get();
  }
  return nullptr;
}

ArtifactTypes Character::GetArtifactTypeForPosition(ArtifactPositions position) const {
  if (const ArtifactSchemeData* scheme = ArtifactScheme()) return scheme->ArtifactTypeForPosition(position);
  VortisanLogger::LogError("Found a character without an artifact scheme: " + CharClass());
  return ArtifactTypes::Ring;
}

Ref<ArtifactData> Character::GetArtifactForPosition(ArtifactPositions position) const {
  const auto worn = equippedArtifacts.find(position);
  return worn == equippedArtifacts.end() ? nullptr : worn->second;
}

void Character::SetArtifactToPosition(const Ref<ArtifactData>& artifact, ArtifactPositions position) {
  // Zero marks an empty slot here, whereas the map has no entry for one. at() throws if the list
  // is too short for this position.
  data->equippedArtifacts.at(static_cast<size_t>(position)) = artifact ? artifact->itemID : 0;
  if (artifact) {
    equippedArtifacts[position] = artifact;
  } else {
    equippedArtifacts.erase(position);
  }
  RefreshStats();
  if (position == ArtifactPositions::Skin) RefreshSkinId();
}

void Character::RefreshArtifactsList() {
  std::vector<int32_t>& itemIds = data->equippedArtifacts;
  // Gives a hero with a scheme one id per slot, with zero in the added ones. Other heroes keep the
  // length they had.
  if (baseData->artifactScheme >= 1) itemIds.resize(POSITION_COUNT);
  equippedArtifacts.clear();
  for (size_t i = 0; i < itemIds.size(); ++i) {
    if (itemIds[i] == 0) continue;
    if (const auto artifact =
            DataLoader::GetAnyInventoryItemData<ArtifactData>(PurchaseableItemTypes::Artifact, itemIds[i])) {
      equippedArtifacts[static_cast<ArtifactPositions>(i)] = artifact;
    } else {
      // The unknown id is overwritten in the data itself, and the slot stays out of the map.
      itemIds[i] = ArtifactData::UNSUPPORTED_ARTIFACT;
    }
  }
  RefreshSkinId();
}

void Character::RefreshSkinId() {
  if (Level() <= 0 || data->equippedArtifacts.empty()) return;
  const auto skin = GetArtifactForPosition(ArtifactPositions::Skin);
  const int32_t skinId = skin ? skin->SkinToSet() : 0;
  // The exchange stores the new id and hands back the old one, so going from 5 to 5 is silent
  // while 5 to 0 notifies.
  if (std::exchange(data->skinId, skinId) != skinId) onSkinChanged();
}

}  // namespace velmora
