/*
 * Shows a file by starting the desktop's own file browser as a separate process. The context picks
 * a strategy at compile time, and the strategy builds the arguments and passes them to its runner,
 * by default `RunProgram`.
 */
#include "platform/csv/file_strategy.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "core/log/vortisan_logger.h"

extern char** environ;

namespace velmora::Utils::CSV {

void RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers lead into `words`, which must be complete by now: adding to it later could move
  // the strings. The list ends with a null pointer, as the call below requires.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  // The error number is the return value here, not `errno`.
  if (const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ); failed) {
    VortisanLogger::LogWarning("Could not start " + program + ": error " + std::to_string(failed));
    return;
  }
  // Reaped when it ends, so that it leaves nothing behind.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void OSXFileFileStrategy::ShowPathInExplorer(const std::filesystem::path& path) { run("open", {"-R", path.string()}); }

void WindowsFileFileStrategy::ShowPathInExplorer(const std::filesystem::path& path) {
  std::error_code error;
  // With the error code given, a failed lookup does not throw and counts as a missing file.
  if (std::filesystem::exists(path, error)) run("explorer.exe", {"/select," + path.string()});
}

FileStrategyContext::FileStrategyContext() {
#if defined(__APPLE__)
  _fileStrategy = std::make_unique<OSXFileFileStrategy>();
#elif defined(_WIN32)
  _fileStrategy = std::make_unique<WindowsFileFileStrategy>();
#endif
}

void FileStrategyContext::ShowPathInExplorer(const std::filesystem::path& path) {
  if (_fileStrategy) _fileStrategy->ShowPathInExplorer(path);
}

}  // namespace velmora::Utils::CSV
