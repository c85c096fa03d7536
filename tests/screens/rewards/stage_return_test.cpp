/*
 * Checks what the Home scene does with a finished stage. The fixture fills an
 * `ExploreSceneOutputDto`, leaves it in the container's `ExploreSceneMessage` and loads Home, so
 * the tests enter at the hand-over and play no stage. They then compare the saved stage progress,
 * the rewards on screen and the world positions of the party marker and the numbered stage nodes.
 * A victory counts one completion and moves the party from node 1 to node 2; an abandoned run
 * changes neither.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/stage_progress.h"
#include "screens/maps_view/episode/map/episode_map_node.h"
#include "screens/maps_view/episode/map/episode_map_view.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// A run of the shipped story's first stage ends and the Home scene loads, as the explore scene leaves it.
class StageReturnTest : public ScreenTest {
 protected:
  engine::Scene& Home() const { return *driver.GetEngine().Scenes().ActiveScene(); }
  Vector2 PartyAt() const {
    return Home().Root().GetInChildren<EpisodeMapView>()->Object().Find("party")->WorldPosition();
  }
  Vector2 NodeAt(const std::string& number) const {
    // The number is compared as text, and a missing node throws, so a map without it fails the
    // test instead of yielding a position that might match by chance.
    for (const Weak<StageNode>& node : Home().Root().GetAllInChildren<StageNode>()) {
      if (node->Stage()->StageNumber() == number) return node->Object().WorldPosition();
    }
    throw std::out_of_range("no stage node " + number);
  }
  const Ref<LightStageData>& FirstStage() const {
    return GetContainer().Resolve<AllEpisodesData>().storyEpisodes[0]->stages.at(0);
  }
  IGameProgressManager& Progress() const { return GetContainer().Resolve<IGameProgressManager>(); }

  void ReturnFromTheFirstStage(ExploreSceneResult result) {
    const auto output = MakeRef<ExploreSceneOutputDto>();
    output->result = result;
    // A deep copy keeps whatever Home does with the result away from the stage definition that
    // `FirstStage` reads again afterwards.
    output->stageData = FirstStage()->GetStageObject()->stageData->DeepCopy();
    output->stageDisplayName = "Stage 1";
    output->progress = MakeRef<PlayerExploreProgress>();
    for (const auto& hero : Me().AllCharacters()) output->playerParty.push_back(hero->Copy());
    // The output has to be in the message before the load, since Home picks it up from there.
    GetContainer().Resolve<ExploreSceneMessage>().output = output;
    LoadScene("HomeScene");
  }
};

TEST_F(StageReturnTest, AWonStageComesHomeToItsStarsAndRewardsAndThePartyWalksOn) {
  StartNewPlayer();
  const int64_t gold = Me().Gold();
  ReturnFromTheFirstStage(ExploreSceneResult::Victory);
  EXPECT_EQ(Progress().GetOrCreateStageProgress(FirstStage()->StageId())->completionCount, 1);
  EXPECT_FALSE(GetContainer().Resolve<ExploreSceneMessage>().output);

  driver.Wait("\"We won!\"");
  driver.Wait("\"Stage 1\"");
  driver.Run(2);
  TakePicture(driver, "stage_return_won");
  EXPECT_EQ(PartyAt(), NodeAt("1")) << "the party waits for the rewards";
  // The number of taps needed is not fixed: up to six go in, a second apart, and the loop stops
  // once the title has left, so no tap lands on the map beneath.
  for (int i = 0; i < 6 && driver.Sees("\"We won!\""); ++i) {
    driver.Tap("skipText");
    driver.Run(1);
  }
  driver.Gone("\"We won!\"");
  EXPECT_GE(Me().Gold(), gold);
  EXPECT_FALSE(Me().HasUncollectedRewards());
  driver.Run(4);
  EXPECT_EQ(PartyAt(), NodeAt("2"));
  TakePicture(driver, "stage_return_walked");
}

TEST_F(StageReturnTest, AnAbandonedStageComesHomeToNothing) {
  StartNewPlayer();
  ReturnFromTheFirstStage(ExploreSceneResult::Abandon);
  driver.Run(1);
  EXPECT_FALSE(driver.Sees("\"We won!\""));
  EXPECT_EQ(Progress().GetOrCreateStageProgress(FirstStage()->StageId())->completionCount, 0);
  // The marker still stands on the node it started from, as no completion opened the way to the
  // second.
  EXPECT_EQ(PartyAt(), NodeAt("1"));
}

}  // namespace
}  // namespace velmora
