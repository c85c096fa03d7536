#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/results/expected.h"

// Whole-file reading and writing. Safe on any thread.
namespace velmora::Files {

inline constexpr size_t MAX_FILE_BYTES = size_t{256} << 20;

Expected<std::string> Read(const std::filesystem::path& path, size_t maxBytes = MAX_FILE_BYTES);

// Afterwards, crash or power cut, the file is either the old one or the new one, and the new one once this returns.
// Missing folders are made, and only the user can read the file.
Expected<> WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

// A write cut short by a crash leaves its temporary copy, "<name>.XXXXXX", beside the file. Removes those in `folder`
// of files whose names end in `extension`, and nothing else. Only while no write into the folder can be under way.
void RemoveUnfinishedWrites(const std::filesystem::path& folder, std::string_view extension);

// `relative` within `folder`; an error for a name from outside the game that would lead out of it.
Expected<std::filesystem::path> Within(const std::filesystem::path& folder, std::string_view relative);

}  // namespace velmora::Files
