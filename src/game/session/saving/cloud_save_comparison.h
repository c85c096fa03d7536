#pragma once

#include <optional>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/backend/storage/i_firebase_storage_manager.h"

namespace velmora {

struct PlayerSaveData;

// How the cloud copy stands to the local save. `Block`: a later version of the game wrote it.
VELMORA_ENUM(MetadataEquality, Newer = 0, Older = 1, Block = 2);

// The cloud copy wins only when support says so, when the local save is missing or broken, or when it has more actions
// and no smaller total of gold or diamonds. Metadata that cannot be read counts as older.
MetadataEquality ValidateRemoteMetaDataState(const std::optional<FileMetadata>& metaData, CloudFileStatus status,
                                             const Ref<PlayerSaveData>& localSave);

// Whether support has marked the cloud copy to be loaded whatever the device holds.
bool IsForcedBySupport(const FileMetadata& metaData);

}  // namespace velmora
