/*
 * Decides from the cloud copy's metadata alone, without downloading it, whether that copy should
 * replace the local save. The checks run in a fixed order and the first that settles the matter
 * ends them: missing metadata or file, metadata without keys, support's flag, a broken local save,
 * the versions, and last the progress counters.
 */
#include "game/session/saving/cloud_save_comparison.h"

#include "core/build_info.h"
#include "core/log/custom_game_log_manager.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "core/text/version.h"
#include "game/backend/storage/firebase_storage_manager.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"

namespace velmora {
namespace {

using CustomGameLogManager::AddToStartupLog;
using Storage = FirebaseStorageManager;
using enum MetadataEquality;

std::string ValueOf(const FileMetadata& metaData, const char* key) {
  const auto entry = metaData.find(key);
  return entry != metaData.end() ? entry->second : "";
}

// Nothing when the versions do not settle it.
std::optional<MetadataEquality> CompareVersions(const std::string& cloudText, const std::string& localText) {
  if (cloudText.empty()) return std::nullopt;
  const auto cloud = Version::TryParse(cloudText);
  if (!cloud) return Older;
  // Both must hold: a cloud save at 1.5 against a local one at 1.4 is not blocked when this build
  // is itself 1.5.
  if (cloud > Version::TryParse(localText) && cloud > Version::Parse(BuildInfo::APP_VERSION)) {
    AddToStartupLog(Format("Cloudsave3: firebase data version {0} is newer compared to local data version {1}",
                           cloudText, localText));
    return Block;
  }
  if (!PlayerSaveData{.version = cloudText}.HasSupportedVersion()) {
    AddToStartupLog(Format("Cloudsave3: firebase data version {0} is not supported", cloudText));
    return Older;
  }
  return std::nullopt;
}

// A key that the cloud lacks does not count against it, while a value that is there but unreadable
// does. Equal values are not older.
bool IsOnlineValueOlder(const FileMetadata& metaData, const char* remoteKey, int64_t localVariable) {
  if (!metaData.contains(remoteKey)) return false;
  AddToStartupLog(Format("Cloudsave3: comparing local vs. remote: {0}", remoteKey));
  const auto onlineValue = ParseLong(metaData.at(remoteKey));
  return !onlineValue || *onlineValue < localVariable;
}

MetadataEquality CompareProgress(const FileMetadata& metaData, const PlayerData& local) {
  const auto actions = ParseLong(ValueOf(metaData, Storage::META_DATA_ACTIONS_KEY));
  if (!actions || *actions == local.actionsCounter) return Older;
  AddToStartupLog("Cloudsave3: comparing actions");
  if (*actions < local.actionsCounter) return Older;

  AddToStartupLog("GameData-MetaActionsHigher");
  // The first counter found behind ends the chain: 120 actions against 100, but gold at 50 against
  // 80, still gives Older.
  const bool lostSomething = IsOnlineValueOlder(metaData, Storage::META_DATA_DIAMONDS_KEY, local.diamonds) ||
                             IsOnlineValueOlder(metaData, Storage::META_DATA_DIAMONDS_SPENT_KEY, local.diamondsSpent) ||
                             IsOnlineValueOlder(metaData, Storage::META_DATA_GOLD_KEY, local.gold) ||
                             IsOnlineValueOlder(metaData, Storage::META_DATA_GOLD_SPENT_KEY, local.goldSpent);
  return lostSomething ? Older : Newer;
}

}  // namespace

// `RestoreFromCloud` writes "false" here after a forced restore. Anything but exactly "true", a
// missing key included, means not forced.
bool IsForcedBySupport(const FileMetadata& metaData) {
  return ValueOf(metaData, Storage::META_DATA_FORCE_LOAD_KEY) == "true";
}

MetadataEquality ValidateRemoteMetaDataState(const std::optional<FileMetadata>& metaData, CloudFileStatus status,
                                             const Ref<PlayerSaveData>& localSave) {
  if (!metaData || status == CloudFileStatus::NoFile) {
    AddToStartupLog("Cloudsave3: No metadata found");
    return Older;
  }
  const bool hasFile = status == CloudFileStatus::HasFile;
  const bool isLocalValid = localSave && PlayerSaveData::IsSavedDataValid(localSave);
  if (metaData->empty() && hasFile) {
    AddToStartupLog("Cloudsave3: No metadata keys, load only if we don't have any local data");
    // One character or none counts as barely begun. `isLocalValid` is tested first, so
    // `playerData` is read only from a save that passed validation.
    const bool hasBarelyBegun = !localSave || (isLocalValid && localSave->playerData->characters.size() <= 1);
    return hasBarelyBegun ? Newer : Older;
  }

  AddToStartupLog("Cloudsave3: Found meta data");
  // Comes before the version check, so a marked copy is never answered with Block.
  if (IsForcedBySupport(*metaData)) return Newer;
  // Past this branch `localSave` is known to be present and valid, which the dereferences below
  // rely on.
  if (!isLocalValid) {
    AddToStartupLog("Cloudsave3: local data invalid");
    return hasFile ? Newer : Older;
  }
  if (const auto byVersion = CompareVersions(ValueOf(*metaData, Storage::META_DATA_VERSION_KEY), localSave->version)) {
    return *byVersion;
  }
  return CompareProgress(*metaData, *localSave->playerData);
}

}  // namespace velmora
