#include <gmock/gmock.h>

#include "core/runtime/runtime.h"
#include "platform/csv/csv_util.h"
#include "platform/csv/file_strategy.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

using namespace Utils::CSV;
using testing::ElementsAre;
using testing::HasSubstr;

struct Shown : IFileStrategy {
  explicit Shown(std::vector<std::string>& into) : into(into) {}
  void ShowPathInExplorer(const std::filesystem::path& path) override { into.push_back(path.filename().string()); }
  std::vector<std::string>& into;
};

// The name gets its ending once, a file of the data folder is written line by line and shown, and no lines, or a
// name that leads out of the folder, write nothing.
TEST(CsvUtil, WritesItsLinesIntoTheDataFolderUnderAProperName) {
  const Runtime run;
  const LogCapture log;
  std::vector<std::string> shown;
  FileStrategyContext shower(std::make_unique<Shown>(shown));
  struct Case {
    std::string name;
    std::string written;
  };
  for (const auto& [name, written] :
       std::vector<Case>{{"report", "report.csv"}, {"report.csv", "report.csv"}, {"", "data.csv"}}) {
    SCOPED_TRACE(name);
    const auto path = CsvUtil::ExportCsv({"a,b", "1,2"}, name, shower);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, Folders::Data() / written);
    EXPECT_EQ(*Files::Read(*path), "a,b\n1,2\n");
  }
  EXPECT_THAT(shown, ElementsAre("report.csv", "report.csv", "data.csv"));

  EXPECT_FALSE(CsvUtil::ExportCsv({}, "empty", shower));
  EXPECT_FALSE(CsvUtil::ExportCsv({"a"}, "../outside", shower));
  EXPECT_FALSE(std::filesystem::exists(Folders::Data().parent_path() / "outside.csv"));
  EXPECT_EQ(shown.size(), 3u);
  ASSERT_EQ(log.errors.size(), 2u);
  EXPECT_THAT(log.errors.front(), HasSubstr("No csv data."));
}

// The desktops' file browsers are started with the path as one argument that no shell reads, and the Explorer only
// for a file that is there.
TEST(FileStrategy, EachDesktopShowsTheFileWithItsOwnProgram) {
  const Runtime run;
  std::vector<std::vector<std::string>> runs;
  const auto record = [&runs](const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> run{program};
    run.insert(run.end(), arguments.begin(), arguments.end());
    runs.push_back(run);
  };
  const std::filesystem::path file = Folders::Data() / "a file; with 'quotes'.csv";
  OSXFileFileStrategy(record).ShowPathInExplorer(file);
  WindowsFileFileStrategy(record).ShowPathInExplorer(file);
  ASSERT_TRUE(Files::WriteAtomically(file, "x"));
  WindowsFileFileStrategy(record).ShowPathInExplorer(file);
  EXPECT_THAT(runs, ElementsAre(ElementsAre("open", "-R", file.string()),
                                ElementsAre("explorer.exe", "/select," + file.string())));
}

}  // namespace
}  // namespace velmora
