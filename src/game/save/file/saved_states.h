#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

struct PlayerSaveData;

// For developers: switching between prepared saves, and scratch files in the data folder. Errors are thrown.
namespace DataLoader {

// From a file of plain JSON; empty when it is missing or holds no valid save.
Ref<PlayerSaveData> LoadPlayerDataFromLocalFile(const std::filesystem::path& folder, const std::string& stateName);
// Makes a file, of plain JSON or in the save's own format, the save.
void RestoreState(const std::filesystem::path& folder, const std::string& stateName);
void RestoreState(const std::string& stateName);
// The names of all files in the folder, which is made when it is missing.
std::vector<std::string> GetSaveFiles(const std::filesystem::path& folder);
std::vector<std::string> GetSaveFiles();

bool QuickFileExists(std::string_view filename);
std::string QuickReadFileText(std::string_view filename);
// Gives the file's path.
std::filesystem::path QuickWriteToFile(std::string_view filename, std::string_view content);

}  // namespace DataLoader

}  // namespace velmora
