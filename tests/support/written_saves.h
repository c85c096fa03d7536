#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/build_paths.h"
#include "game/session/i_game_flow.h"
#include "platform/files.h"

namespace velmora {

// The saves under tests/journeys/saves/ are not written by hand: each is what a play leaves, a journey's or the castle
// robot's, and the play fails when the stored save no longer follows from it.

// What a journey along the story relies on, read from a save record: the heroes, the stages won at each difficulty and
// the castle's level.
inline nlohmann::json StoryFacts(const nlohmann::json& save) {
  const nlohmann::json& player = save.at("playerData");
  nlohmann::json facts;
  for (const auto& hero : player.at("characters")) facts["heroes"].push_back(hero.at("baseId"));
  for (const auto& difficulty : player.at("sagaProgressDatas")) {
    nlohmann::json won = nlohmann::json::array();
    for (const auto& stage : difficulty.at("stageProgresses")) {
      if (stage.at("starsFlags").get<int>() != 0) won.push_back(stage.at("<StageID>k__BackingField"));
    }
    facts["stagesWon"].push_back(won);
  }
  facts["castle"] = player.at("kingdomData").at("kingdomLevel");
  return facts;
}

// The lessons that the player of a save has finished or skipped, as the tutorial saga lists them.
inline nlohmann::json LessonsOf(const nlohmann::json& save) {
  for (const auto& saga : save.at("playerData").at("sagaProgressDatas")) {
    if (saga.at("<Difficulty>k__BackingField") == 0) return saga.at("completedTutorialsId");
  }
  return nlohmann::json::array();
}

// The game names a new player after the account, which the server makes anew at every run; a play that writes a save
// names its player so, or each writing would change it.
inline constexpr char SAVED_PLAYER_NAME[] = "Jack Wick9482";

// The name that the written save `name` keeps: one of its own, so that the players of two saves met on one server are
// told apart, and the same at every writing.
inline std::string SavedPlayerName(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
  return "Jack Wick" + std::to_string(1000 + hash % 9000);
}

using SaveFactsReader = std::function<nlohmann::json(const nlohmann::json& save)>;

// The record that a play leaves, as a stored save keeps it. The mines that the player holds are held by the account,
// which is new at every run too: the save gives them to the player who has not signed in yet, and the game hands them
// on to whichever account signs in. So are the live events that it handed out, with the groups that it put the player
// in: the save keeps none, and the game asks the server of the next run for them, as it does after a long time away.
inline nlohmann::json AsStoredSave(nlohmann::json played, std::string_view account) {
  for (nlohmann::json& mine : played.at("playerData").at("revealedMines")) {
    if (mine.at("ownerUserId") == account) mine["ownerUserId"] = LOCAL_USER_ID;
  }
  played.at("playerData")["liveEventsData"] = nlohmann::json::array();
  played.at("playerData")["liveEventsProgress"] = nlohmann::json::array();
  return played;
}

// With VELMORA_WRITE_SAVES=1 the play writes the save `name` again. Either way, what its journeys rely on, the
// `facts` and the lessons passed, must be what the stored save holds.
inline void ExpectStoredSaveFollows(const nlohmann::json& played, const std::string& name,
                                    const SaveFactsReader& facts) {
  const std::filesystem::path path = BuildPaths::SourceDir() / "tests/journeys/saves" / name;
  nlohmann::json named = played;
  named.at("playerData")["name"] = SavedPlayerName(name);
  // Written aside and renamed, as the next leg of the road may be reading it beside this play.
  if (std::getenv("VELMORA_WRITE_SAVES")) Files::WriteAtomically(path, named.dump(1) + '\n').OrThrow();
  std::ifstream stored(path);
  ASSERT_TRUE(stored) << "no " << path;
  const nlohmann::json storedSave = nlohmann::json::parse(stored);
  EXPECT_EQ(LessonsOf(storedSave), LessonsOf(played))
      << name << " no longer lists the lessons of its play: write it again with VELMORA_WRITE_SAVES=1";
  EXPECT_EQ(facts(storedSave).dump(1), facts(played).dump(1))
      << name << " no longer follows from its play: write it again with VELMORA_WRITE_SAVES=1";
  EXPECT_EQ(storedSave.at("playerData").at("name"), SavedPlayerName(name))
      << name << " keeps another name than its own: write it again with VELMORA_WRITE_SAVES=1";
}

}  // namespace velmora
