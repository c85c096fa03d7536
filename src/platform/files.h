#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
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

// Why the latest write on this thread failed, as far as the player can do something about it.
enum class WriteFailure { None, DiskFull, NotWritable, Other };
WriteFailure LastWriteFailure();

// A write cut short by a crash leaves its temporary copy, "<name>.XXXXXX", beside the file. Removes those in `folder`
// of files whose names end in one of `extensions`, and nothing else. Only while no write into the folder can be under
// way.
void RemoveUnfinishedWrites(const std::filesystem::path& folder, std::initializer_list<std::string_view> extensions);

// Copies a file that the game cannot go on with to "<name>.<why>-<checksum>" beside it, before anything replaces it.
// Naming the copy by its content keeps each such file once. Logs a failure, and returns the copy's path.
std::filesystem::path KeepAside(const std::filesystem::path& path, std::string_view bytes,
                                std::string_view why = "refused");

// Whether a file can be made in `folder` now: a write that fails there fails for every file.
Expected<> CanWriteIn(const std::filesystem::path& folder);

// Makes the disk refuse writes, for a test or the driver: `errorFor` gives the error number that a write of that path
// fails with, or 0 to let it through. Empty puts the real disk back. Holds for the current runtime.
void SimulateWriteErrors(std::function<int(const std::filesystem::path&)> errorFor);

// `relative` within `folder`; an error for a name from outside the game that would lead out of it.
Expected<std::filesystem::path> Within(const std::filesystem::path& folder, std::string_view relative);

}  // namespace velmora::Files
