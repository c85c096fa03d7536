#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora::Utils::CSV {

class FileStrategyContext;

// Writes lines of comma-separated values into the game's data folder.
namespace CsvUtil {

inline constexpr char CSV_FILE_EXTENSION[] = ".csv";

// "data.csv" for no name; ".csv" is added to a name without it. A name that would lead out of the data folder, or no
// lines, writes nothing and is logged. The file is then shown in the desktop's file browser. Gives where it was
// written.
std::optional<std::filesystem::path> ExportCsv(const std::vector<std::string>& lines, std::string fileName);
std::optional<std::filesystem::path> ExportCsv(const std::vector<std::string>& lines, std::string fileName,
                                               FileStrategyContext& shower);

}  // namespace CsvUtil

}  // namespace velmora::Utils::CSV
