#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include "core/build_paths.h"
#include "core/time/date_time.h"

namespace velmora {

// A save record under tests/journeys/saves/, as `velmora-drive --save` takes it.
inline std::string ReadSavedGame(const std::string& name) {
  std::ifstream file(BuildPaths::SourceDir() / "tests/journeys/saves" / name);
  if (!file) throw std::runtime_error("no save " + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A journey from a stored save comes back an hour after the save was written, so the day's gift, the season and the
// timed campaigns stand as they did for the player who left it, whatever the day the journey is played on.
inline DateTime HourAfterSaving(const std::string& save) {
  const auto lastSave = nlohmann::json::parse(save).at("playerData").at("lastSaveTime").get<int64_t>();
  return DateTime::FromUnixMilliseconds(lastSave + 60 * 60 * 1000).ToLocalTime();
}

}  // namespace velmora
