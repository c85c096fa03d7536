#include <algorithm>

#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "platform/preferences.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"
#include "screens/maps_view/stage_on_screen.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// A strong party is sent into each stage of the shipped story in turn, on the screen, and left to auto explore with
// automatic battles, from the stage's first state to its win.
class StoryOnScreenTest : public ScreenTest {
 protected:
  static constexpr double STAGE_PATIENCE_SECONDS = 600;

  Ref<ExploreSceneInputDto> Prepare(const LightStageData& node) {
    Container& game = GetContainer();
    const Ref<StageData> stored = const_cast<LightStageData&>(node).GetStageObject()->stageData;
    auto input = MakeRef<ExploreSceneInputDto>();
    input->stageData = game.Resolve<IGameProgressManager>().PrepareStageData(
        *stored, game.Resolve<IRewardDataContainer>(), SagaDifficulty::Normal, game.Resolve<IStageDataMutator>());
    input->map = MakeRef<OverworldMap>(game.Resolve<IMapService>().LoadMapData(stored->mapId));
    input->player = MakeRef<Player>(
        AutoBattleSystem::GenerateArmyCharacterData(std::vector<int32_t>{131, 166, 105, 111, 109}, 210, 6, 6), false);
    input->player->SetOverworldLocation(input->stageData->startLocation);
    input->title = input->stageDisplayName = stored->title;
    input->allowAutoExplore = true;
    return input;
  }
};

TEST_F(StoryOnScreenTest, AutoExploreWinsEveryStageOfTheStory) {
  StartNewPlayer();
  // The lessons of the map and the kingdom, whose moments the stages bring, are not what this plays.
  PassLessons({TutorialType::Summon, TutorialType::Summon2, TutorialType::Treasury1, TutorialType::Treasury2,
               TutorialType::KingdomCastle, TutorialType::GoldMine, TutorialType::CampaignsIntro});
  PlayerPrefsHelper::SetBool(AutoExploreManager::TOGGLE_KEY, true);
  auto& progress = GetContainer().Resolve<IGameProgressManager>();
  for (const Ref<LightStageData>& node : DataLoader::GamesStaticData().allEpisodesData->AllStages()) {
    const Ref<StageData> stage = node->GetStageObject()->stageData;
    SCOPED_TRACE(node->DefinitionName());
    const auto input = Prepare(*node);
    GetContainer().Resolve<IGameSceneManager>().LoadExploreScene(input);
    driver.Wait("\"Abandon\"");
    double waited = 0;
    bool pictured = false;
    while (!progress.IsComplete(stage->StageID()) && waited < STAGE_PATIENCE_SECONDS) {
      AnswerWhatTheStageAsks(driver);
      // Each map as the party sets out on it, once its opening lines are read.
      if (!pictured && !driver.Sees("\"Skip\"")) {
        std::string name = node->DefinitionName().substr(std::string("data/stages/").size());
        std::ranges::replace(name, '/', '_');
        TakePicture(driver, "map_" + name);
        pictured = true;
      }
      driver.Run(1);
      waited += 1;
    }
    EXPECT_TRUE(progress.IsComplete(stage->StageID())) << "not won after " << waited << " seconds\n" << driver.Look();
    node->ReleaseStageObject();
  }
}

}  // namespace
}  // namespace velmora
