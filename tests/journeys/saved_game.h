#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/build_paths.h"
#include "core/time/date_time.h"
#include "game/tutorials/tutorial_type.h"

namespace velmora {

// A save record under tests/journeys/saves/, as `velmora-drive --save` takes it.
inline std::string ReadSavedGame(const std::string& name) {
  std::ifstream file(BuildPaths::SourceDir() / "tests/journeys/saves" / name);
  if (!file) throw std::runtime_error("no save " + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The names of the saves under tests/journeys/saves/, in order.
inline std::vector<std::string> WrittenSaves() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(BuildPaths::SourceDir() / "tests/journeys/saves")) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

// A test's name for a save: castle_ready.json is CastleReady.
inline std::string SaveTestName(const std::string& save) {
  std::string name;
  bool wordStarts = true;
  for (const char letter : std::filesystem::path(save).stem().string()) {
    if (letter == '_') {
      wordStarts = true;
      continue;
    }
    name += wordStarts ? static_cast<char>(std::toupper(letter)) : letter;
    wordStarts = false;
  }
  return name;
}

// The save with these lessons forgotten, as though its player had not met them yet: a journey from it meets each at its
// moment. A written save lists every lesson whose moment its player has passed.
inline std::string ForgettingLessons(const std::string& save, const std::vector<TutorialType>& lessons) {
  if (lessons.empty()) return save;
  nlohmann::json record = nlohmann::json::parse(save);
  for (auto& saga : record.at("playerData").at("sagaProgressDatas")) {
    auto& completed = saga.at("completedTutorialsId");
    for (const TutorialType lesson : lessons) {
      auto& list = completed.get_ref<nlohmann::json::array_t&>();
      std::erase(list, nlohmann::json(static_cast<int32_t>(lesson)));
    }
  }
  return record.dump();
}

// A journey from a stored save comes back an hour after the save was written, so the day's gift, the season and the
// timed campaigns stand as they did for the player who left it, whatever the day the journey is played on.
inline DateTime HourAfterSaving(const std::string& save) {
  const auto lastSave = nlohmann::json::parse(save).at("playerData").at("lastSaveTime").get<int64_t>();
  return DateTime::FromUnixMilliseconds(lastSave + 60 * 60 * 1000).ToLocalTime();
}

}  // namespace velmora
