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
#include "game/data/enums/purchaseable_item_types.h"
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

// A save record writes an item's kind as its number.
inline constexpr int32_t COLLECTIBLE = static_cast<int32_t>(PurchaseableItemTypes::Collectible);

// How many of this collectible (a hammer, a brew) a save record's player holds.
inline int32_t CollectiblesIn(const nlohmann::json& save, int32_t itemId) {
  for (const auto& item : save.at("playerData").at("consumableItems")) {
    if (item.at("itemID") == itemId && item.at("type") == COLLECTIBLE) return item.at("itemAmount");
  }
  return 0;
}

// The save record's player holds this many more of the collectible, which it had none of.
inline void GiveCollectibles(nlohmann::json& save, int32_t itemId, int32_t amount) {
  save["playerData"]["consumableItems"].push_back({{"itemAmount", amount}, {"itemID", itemId}, {"type", COLLECTIBLE}});
}

// A journey from a stored save comes back an hour after the save was written, so the day's gift, the season and the
// timed campaigns stand as they did for the player who left it, whatever the day the journey is played on.
inline DateTime HourAfterSaving(const std::string& save) {
  const auto lastSave = nlohmann::json::parse(save).at("playerData").at("lastSaveTime").get<int64_t>();
  return DateTime::FromUnixMilliseconds(lastSave + 60 * 60 * 1000).ToLocalTime();
}

}  // namespace velmora
