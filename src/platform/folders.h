#pragma once

#include <filesystem>

// Where the current runtime keeps its files. Until it is told, that is a temporary folder which is removed with the
// runtime, so a test can never touch a player's save. Choose before anything reads preferences or settings.
namespace velmora::Folders {

// The desktop's usual places: ~/.local/share/velmora and ~/.cache/velmora, unless the XDG variables say otherwise.
void UseDesktopFolders();
// Keeps everything, the cache too, under one folder.
void Use(const std::filesystem::path& dataFolder);

// Both exist once they have been asked for.
std::filesystem::path Data();
std::filesystem::path Cache();

}  // namespace velmora::Folders
