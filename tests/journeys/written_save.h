#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/build_paths.h"
#include "core/di/container.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/game_static_data_container.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/save/player_data.h"
#include "game/session/i_game_flow.h"
#include "game/tutorials/tutorial_type.h"
#include "support/screen_test.h"
#include "support/story_player.h"

namespace velmora {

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

// The game names a new player after the account, which the server makes anew at every run; the player of a written
// save keeps the name that the first save was written with, or each writing would change it.
inline constexpr char SAVED_PLAYER_NAME[] = "Jack Wick9482";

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
  if (std::getenv("VELMORA_WRITE_SAVES")) std::ofstream(path) << played.dump(1) << '\n';
  std::ifstream stored(path);
  ASSERT_TRUE(stored) << "no " << path;
  const nlohmann::json storedSave = nlohmann::json::parse(stored);
  EXPECT_EQ(LessonsOf(storedSave), LessonsOf(played))
      << name << " no longer lists the lessons of its play: write it again with VELMORA_WRITE_SAVES=1";
  EXPECT_EQ(facts(storedSave).dump(1), facts(played).dump(1))
      << name << " no longer follows from its play: write it again with VELMORA_WRITE_SAVES=1";
}

// A save under tests/journeys/saves/ is not written by hand: it is what a play leaves. The play is on one evening that
// stays the same whenever the save is written again, so that the journeys, which come back an hour after it, find the
// day's quests and gift as the player left them.
class WrittenSave : public ScreenTest {
 protected:
  using FactsReader = SaveFactsReader;

  // The hero that the player of every written save takes first.
  static constexpr int32_t WREN = 279;

  static constexpr const char* PLAYER_NAME = SAVED_PLAYER_NAME;

  WrittenSave() : ScreenTest(*DateTime::Parse("2026-12-28T20:00")) {}

  // A new player who has chosen this hero, for a play that writes a save.
  void StartPlayerOfTheSave(int32_t heroId) {
    StartNewPlayer(heroId);
    Me().SetName(PLAYER_NAME);
  }

  // Every scene that a play loads finds the lessons passed recorded (`RecordLessonsPassed`): one whose moment is past
  // would start there. Keeping the save records them too.
  void LoadScene(const std::string& sceneName) {
    RecordLessonsPassed();
    ScreenTest::LoadScene(sceneName);
  }

  // The story's episodes from `first` to before `end`, each stage until it is won; false where the story stops, which
  // is the table's last line. The scene the game stands in meanwhile offers its lessons as their moments come, so each
  // stage won records them.
  bool PlayEpisodes(StoryPlayer& robot, size_t first, size_t end, std::vector<StageRow>& table) {
    const auto& episodes = DataLoader::GamesStaticData().allEpisodesData->storyEpisodes;
    if (end > episodes.size()) return false;
    for (size_t index = first; index < end; ++index) {
      for (const Ref<LightStageData>& node : episodes[index]->stages) {
        if (!robot.Play(node, StoryPlayer::EnergyCost(index), table)) return false;
        RecordLessonsPassed();
      }
    }
    return true;
  }

  // Writes the save `name` again with VELMORA_WRITE_SAVES=1; either way the stored one must follow from the play.
  void ExpectSaveFollows(const std::string& name, const FactsReader& facts) {
    RecordLessonsPassed();
    const nlohmann::json played =
        AsStoredSave(nlohmann::json::parse(driver.Get("")), GetContainer().Resolve<IGameFlow>().UserId());
    ASSERT_EQ(played.at("playerData").at("name"), PLAYER_NAME) << "the play starts with StartPlayerOfTheSave";
    ExpectStoredSaveFollows(played, name, facts);
  }
};

}  // namespace velmora
