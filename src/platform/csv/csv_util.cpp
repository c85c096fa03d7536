/*
 * Joins lines into one text, writes it as a file of the data folder and then asks a file strategy
 * to show it. The shorter overload makes a default strategy context and calls the longer one,
 * where a failed check or write is logged and ends the export before anything is shown.
 */
#include "platform/csv/csv_util.h"

#include "core/log/vortisan_logger.h"
#include "platform/csv/file_strategy.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace velmora::Utils::CSV {

std::optional<std::filesystem::path> CsvUtil::ExportCsv(const std::vector<std::string>& lines, std::string fileName) {
  FileStrategyContext shower;
  return ExportCsv(lines, std::move(fileName), shower);
}

std::optional<std::filesystem::path> CsvUtil::ExportCsv(const std::vector<std::string>& lines, std::string fileName,
                                                        FileStrategyContext& shower) {
  if (lines.empty()) {
    VortisanLogger::LogError("No csv data.");
    return std::nullopt;
  }
  if (fileName.empty()) fileName = std::string("data") + CSV_FILE_EXTENSION;
  // The test minds case: "scores" becomes "scores.csv", but "scores.CSV" becomes "scores.CSV.csv".
  if (!fileName.ends_with(CSV_FILE_EXTENSION)) fileName += CSV_FILE_EXTENSION;
  // The name may come from a field: it names a file of the data folder and no other.
  const auto path = Files::Within(Folders::Data(), fileName);
  if (!path) {
    VortisanLogger::LogError("No csv file " + fileName + ": " + path.Error());
    return std::nullopt;
  }
  std::string text;
  // Lines are taken as they stand, so quoting of values is up to the caller. The last line ends in
  // a line break too.
  for (const std::string& line : lines) text += line + "\n";
  if (const auto written = Files::WriteAtomically(*path, text); !written) {
    VortisanLogger::LogError("No csv file " + fileName + ": " + written.Error());
    return std::nullopt;
  }
  shower.ShowPathInExplorer(*path);
  return *path;
}

}  // namespace velmora::Utils::CSV
