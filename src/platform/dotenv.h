#pragma once

#include <map>
#include <string>
#include <string_view>

// A developer's .env file in the data folder. The game takes no values from it: what can be configured is in
// `Settings`.
namespace velmora::Dotenv {

inline constexpr char FILENAME[] = ".env";

// Empty when there is no file.
std::string GetFile();
void UnsafeSetFile(std::string_view content);
// Lines of KEY = value, the value bare or in quotes. Any other line is skipped with a warning.
std::map<std::string, std::string> ParseEnvironmentFile(std::string_view contents);

}  // namespace velmora::Dotenv
