/*
 * Reads and replaces the .env file as one text, and separately turns such a text into a map of
 * variables. The parser never touches the disk: a caller hands it the text.
 */
#include "platform/dotenv.h"

#include <algorithm>
#include <cctype>

#include "core/log/vortisan_logger.h"
#include "core/text/string_functions.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace velmora::Dotenv {
namespace {

bool IsKey(std::string_view text) {
  const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '-'; };
  return !text.empty() && std::ranges::all_of(text, isAllowed);
}

std::string Unquoted(const std::string& value) {
  // The length check keeps a lone quote mark, which is both its own first and last character, from
  // passing as a quoted value.
  const bool isQuoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
  if (!isQuoted) return value;
  const std::string inner = value.substr(1, value.size() - 2);
  return value[0] == '"' ? Replace(inner, R"(\\n)", "\n") : inner;
}

}  // namespace

std::string GetFile() { return Files::Read(Folders::Data() / FILENAME).ValueOr(""); }

void UnsafeSetFile(std::string_view content) { Files::WriteAtomically(Folders::Data() / FILENAME, content).OrThrow(); }

std::map<std::string, std::string> ParseEnvironmentFile(std::string_view contents) {
  std::map<std::string, std::string> variables;
  for (const std::string& line : Split(contents, '\n')) {
    // Only the first equals sign splits, so A=b=c gives A the value b=c. A key that comes twice
    // keeps its last value.
    const size_t equals = line.find('=');
    const std::string key = Trim(line.substr(0, equals));
    if (equals != std::string::npos && IsKey(key)) {
      variables[key] = Unquoted(Trim(line.substr(equals + 1)));
    } else {
      VortisanLogger::LogWarning(".env Couldn't parse " + line);
    }
  }
  return variables;
}

}  // namespace velmora::Dotenv
