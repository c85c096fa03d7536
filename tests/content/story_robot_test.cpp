/*
 * Plays the story's episodes in order with one player, once for each of three starting heroes. The
 * test's parameter is both the hero's id and the random seed, so each hero has a repeatable run of
 * its own. StoryPlayer plays the stages and fills the table, whose last row is read after each
 * one. The first stage that is not won ends the run.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "core/random/game_random.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "support/shipped_game.h"
#include "support/story_player.h"

namespace velmora {

namespace {

class StoryRobotTest : public ShippedGame, public testing::WithParamInterface<int32_t> {};

TEST_P(StoryRobotTest, TheStoryIsFinishedOnNormalWithEachStartingHero) {
  GameRandom::Seed(GetParam());
  Player& player = StartNewGame();
  const Ref<Character> starter = Character::CreateWithBaseInitials(GetParam());
  starter->GainExperience(70, ExperienceSource::NewGameCharacter);
  player.AddCharacterToPlayer(starter);

  StoryPlayer robot(container, player);
  std::vector<StageRow> table;
  const auto& episodes = DataLoader::GamesStaticData().allEpisodesData->storyEpisodes;
  for (size_t index = 0; index < episodes.size(); ++index) {
    const int32_t cost = StoryPlayer::EnergyCost(index);
    for (const Ref<LightStageData>& node : episodes[index]->stages) {
      SCOPED_TRACE(node->DefinitionName());
      // From the third episode on, a stage with a boss is first tried with a party that never
      // grew, which must lose, before the real party plays it.
      if (index > 1 && node->GetStageObject()->stageData->HasBoss())
        EXPECT_FALSE(robot.NeverUpgradedPartyWins(*node)) << "a boss should stop a party that never grew";
      const bool won = robot.Play(node, cost, table);
      if (index == 0) EXPECT_EQ(table.back().tries, 1) << "the prologue is won at the first try";
      ASSERT_TRUE(won) << "the story stops at " << table.back().stage;
    }
  }

  EXPECT_GT(robot.summonsDrawn, 0) << "the free summons were never drawn";
  EXPECT_TRUE(std::ranges::any_of(player.AllCharacters(), &Character::HasEquippedArtifacts))
      << "nobody wears what was found";

  // The table is written only if the variable is set. The hero's id goes into the name, so "out"
  // gives out_278.md, and the three runs do not overwrite each other.
  if (const char* path = std::getenv("VELMORA_STORY_TABLE")) {
    std::ofstream out(std::string(path) + "_" + std::to_string(GetParam()) + ".md");
    out << "| stage | party power | win rate | days played |\n|---|---|---|---|\n";
    for (const StageRow& row : table) {
      // Days are rounded to one decimal: 12.34 becomes 123.4, then 123, then 12.3.
      out << "| " << row.stage << " | " << row.power << " | " << row.wins << "/" << row.tries << " | "
          << std::round(row.days * 10) / 10 << " |\n";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Story, StoryRobotTest, testing::Values(278, 279, 256));

}  // namespace

}  // namespace velmora
