/*
 * Loads a flat JSON object into a map of texts, from which the getters parse numbers and booleans
 * on each call.
 */
#include "platform/settings.h"

#include <map>
#include <nlohmann/json.hpp>

#include "core/runtime/runtime.h"
#include "core/text/string_functions.h"
#include "platform/folders.h"
#include "platform/json_file.h"

namespace velmora::Settings {
namespace {

struct SettingsState {
  // `std::less<>` lets `find` take a `string_view` without building a string.
  std::map<std::string, std::string, std::less<>> values;

  SettingsState() {
    std::map<std::string, nlohmann::json> file;
    ReadJsonFile(Folders::Data() / "settings.json", file);
    // Strings are kept without their quotes, other values as their JSON text: 5 becomes "5" and
    // true becomes "true".
    for (const auto& [key, value] : file) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
};

}  // namespace

std::string GetString(std::string_view key, std::string_view defaultValue) {
  const auto& values = Runtime::State<SettingsState>().values;
  const auto found = values.find(key);
  return found == values.end() ? std::string(defaultValue) : found->second;
}

int32_t GetInt(std::string_view key, int32_t defaultValue) { return ParseInt(GetString(key)).value_or(defaultValue); }

bool GetBool(std::string_view key, bool defaultValue) {
  const std::string value = GetString(key);
  // Only the exact texts "true" and "false" decide. Others, such as "1" or "True", give the
  // default, as does a missing key.
  return value == "true" || (value != "false" && defaultValue);
}

// Changes the map alone; settings.json is not written.
void Set(std::string_view key, std::string_view value) {
  Runtime::State<SettingsState>().values[std::string(key)] = value;
}

}  // namespace velmora::Settings
