#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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
#include "support/written_saves.h"

namespace velmora {

// A save under tests/journeys/saves/ is not written by hand: it is what a play leaves. The play is on one evening that
// stays the same whenever the save is written again, so that the journeys, which come back an hour after it, find the
// day's quests and gift as the player left them. That evening lies far enough back that the late game's weeks and the
// castle's months of climbing after them end before the saves are written again: a game that opens one is a returning
// player's, and finds no clock turned back.
class WrittenSave : public ScreenTest {
 protected:
  using FactsReader = SaveFactsReader;

  // The hero that the player of every written save takes first.
  static constexpr int32_t WREN = 279;

  static constexpr const char* PLAYER_NAME = SAVED_PLAYER_NAME;

  WrittenSave() : ScreenTest(*DateTime::Parse("2025-12-29T20:00")) {}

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

  // A new player of the save takes Wren and plays the story's first episodes on Normal, as the late game's story
  // player does, each stage until it is won; the table has a line a stage. Fails where the story stops.
  void PlayTheStoryFromTheStart(size_t episodes, std::vector<StageRow>& table) {
    StartPlayerOfTheSave(WREN);
    StoryPlayer robot(GetContainer(), Me());
    ASSERT_TRUE(PlayEpisodes(robot, 0, episodes, table)) << "the story stops at " << table.back().stage;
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
