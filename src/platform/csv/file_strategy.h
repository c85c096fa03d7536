#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::Utils::CSV {

// Runs a program with its arguments, each passed as it stands: no shell reads them.
using ProgramRunner = std::function<void(const std::string& program, const std::vector<std::string>& arguments)>;
// Starts the program and does not wait for it; a program that cannot be started is logged.
void RunProgram(const std::string& program, const std::vector<std::string>& arguments);

// Shows a file in the desktop's file browser.
class IFileStrategy {
 public:
  virtual ~IFileStrategy() = default;
  virtual void ShowPathInExplorer(const std::filesystem::path& path) = 0;
};

// The Finder, with the file selected.
class OSXFileFileStrategy : public IFileStrategy {
 public:
  explicit OSXFileFileStrategy(ProgramRunner run = RunProgram) : run(std::move(run)) {}
  void ShowPathInExplorer(const std::filesystem::path& path) override;

 private:
  ProgramRunner run;
};

// The Explorer, with the file selected, when the file is there.
class WindowsFileFileStrategy : public IFileStrategy {
 public:
  explicit WindowsFileFileStrategy(ProgramRunner run = RunProgram) : run(std::move(run)) {}
  void ShowPathInExplorer(const std::filesystem::path& path) override;

 private:
  ProgramRunner run;
};

// The desktop's way to show a file; on a desktop without one, nothing is shown.
class FileStrategyContext {
 public:
  // The strategy of the desktop that the game was built for.
  FileStrategyContext();
  explicit FileStrategyContext(std::unique_ptr<IFileStrategy> strategy) : _fileStrategy(std::move(strategy)) {}

  void SetStrategy(std::unique_ptr<IFileStrategy> strategy) { _fileStrategy = std::move(strategy); }
  void ShowPathInExplorer(const std::filesystem::path& path);

 private:
  std::unique_ptr<IFileStrategy> _fileStrategy;
};

}  // namespace velmora::Utils::CSV
