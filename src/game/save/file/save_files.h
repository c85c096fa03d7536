#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class ICachingZipProvider;
struct PlayerSaveData;

// The half of DataLoader that reads the player's files. DataSaver writes them.
namespace DataLoader {

inline constexpr char PLAYER_DATA_FILE_NAME[] = "PlayerSavedData.sd";
inline constexpr char PLAYER_MIGRATION_BACKUP_FILE_NAME[] = "PlayerMigrationBackupData.sd";

std::filesystem::path DataPath();
std::filesystem::path CachePath();
std::filesystem::path UserDataFilePath();
std::filesystem::path UserMigrationBackupFilePath();
// Cache keys come from the network: one that is not a plain file name has no path.
std::optional<std::filesystem::path> CacheFilePath(std::string_view fileName);

bool HasLocalSavedData();
// Empty when there is no save, or it is unreadable or invalid. The version is the caller's to check. A file that the
// game cannot go on with, a too old one included, is first copied to "<name>.refused-<checksum>" beside it.
Ref<PlayerSaveData> LoadPlayerData();
// Empty unless the text holds a valid save.
Ref<PlayerSaveData> GetPlayerSavedDataFromJSON(std::string_view jsonData);
void DeletePlayerData();
// Removes what writes cut short by a crash left in the data and cache folders. Only once this copy of the game holds
// them.
void RemoveUnfinishedWrites();

// Nothing for a file that is missing or empty.
std::optional<std::string> GetCacheFileFromDisk(std::string_view fileName);

ICachingZipProvider& MainZipProvider();
std::string Zip(std::string_view text);
std::string ZipBase64(std::string_view jsonData);
std::string Unzip(std::string_view bytes);
void ClearZipCache();

}  // namespace DataLoader

}  // namespace velmora
