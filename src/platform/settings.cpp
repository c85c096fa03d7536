#include "platform/settings.h"

#include <map>
#include <nlohmann/json.hpp>

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/runtime/runtime.h"
#include "core/text/string_functions.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace velmora::Settings {
namespace {

struct SettingsState {
  std::map<std::string, std::string, std::less<>> values;

  SettingsState() {
    const auto json = Files::Read(Folders::Data() / "settings.json");
    if (!json) return;
    const auto file = FromJson<std::map<std::string, nlohmann::json>>(*json, JsonMode::Strict);
    if (!file) {
      VortisanLogger::LogWarning("Ignoring settings.json: " + file.Error());
      return;
    }
    for (const auto& [key, value] : *file) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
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
  return value == "true" || (value != "false" && defaultValue);
}

void Set(std::string_view key, std::string_view value) {
  Runtime::State<SettingsState>().values[std::string(key)] = value;
}

}  // namespace velmora::Settings
