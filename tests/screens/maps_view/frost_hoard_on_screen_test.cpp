#include <algorithm>
#include <functional>

#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/stage_state.h"
#include "game/heroes/character.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/explore_state_manager.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"
#include "screens/maps_view/explore/party/party_movement.h"
#include "screens/maps_view/stage_on_screen.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The Frost Hoard played on the screen: its arrival scene, the lookouts who flee, the jarl's hold that the ice keeps
// shut until the party carries his key, the skald found in it who joins once his clan's raiders are beaten, and the
// hoard's announcement.
class FrostHoardOnScreenTest : public ScreenTest {
 protected:
  FrostHoardOnScreenTest() = default;
  FrostHoardOnScreenTest(int width, int height) : ScreenTest(DateTime::Now(), width, height) {}

  static constexpr OverworldLocation HOLD_DOOR{1, 3, 48}, HOARD{1, 2, 48}, SKALD_IN_THE_HOLD{1, 1, 48}, KEY{11, 7, 48},
      LOOKOUTS{5, 3, 48};
  static constexpr int32_t SKALD = 63;
  static constexpr double PATIENCE_SECONDS = 300;

  Ref<ExploreSceneInputDto> Prepare() {
    Container& game = GetContainer();
    const auto& stages = DataLoader::GamesStaticData().allEpisodesData->AllStages();
    const auto node = std::ranges::find_if(
        stages, [](const auto& stage) { return stage->GetStageObject()->stageData->title == "The Frost Hoard"; });
    if (node == stages.end()) return nullptr;
    const Ref<StageData> stored = (*node)->GetStageObject()->stageData;
    auto input = MakeRef<ExploreSceneInputDto>();
    input->stageData = game.Resolve<IGameProgressManager>().PrepareStageData(
        *stored, game.Resolve<IRewardDataContainer>(), SagaDifficulty::Normal, game.Resolve<IStageDataMutator>());
    input->map = MakeRef<OverworldMap>(game.Resolve<IMapService>().LoadMapData(stored->mapId));
    // Four, so that the skald has a place in the party.
    input->player = MakeRef<Player>(
        AutoBattleSystem::GenerateArmyCharacterData(std::vector<int32_t>{131, 166, 105, 111}, 210, 6, 6), false);
    input->player->SetOverworldLocation(input->stageData->startLocation);
    input->title = input->stageDisplayName = stored->title;
    input->allowAutoExplore = true;
    input->shouldRevealMap = true;
    return input;
  }

  engine::SceneManager& Scenes() { return GetContainer().Resolve<engine::SceneManager>(); }
  Container& Scene() { return Scenes().Find(EXPLORE_SCENE_NAME)->GetContainer(); }
  ExploreStateManager& States() { return Scene().Resolve<ExploreStateManager>(); }
  IAutoExploreManager& AutoExplore() { return Scene().Resolve<IAutoExploreManager>(); }

  // Lets the stage play itself, reading its lines and taking in whoever joins, until the test is content.
  void PlayUntil(const std::function<bool()>& isDone) {
    double waited = 0;
    while (!isDone() && waited < PATIENCE_SECONDS) {
      AnswerWhatTheStageAsks(driver);
      driver.Run(0.5);
      waited += 0.5;
    }
    ASSERT_TRUE(isDone()) << "not there after " << waited << " seconds\n" << driver.Look();
  }

  // Walks the party up to a tile, with auto explore off, as a tap on it would, and lets it get there.
  void WalkTo(const OverworldLocation& location) {
    AutoExplore().SetAutoExploreToggleState(false, true);
    driver.Run(2);
    ASSERT_TRUE(Scene().Resolve<PartyMovement>().MoveParty(location, false));
    for (int step = 0; step < 40 && Scene().Resolve<PartyMovement>().IsMoving(); ++step) driver.Run(0.5);
    driver.Run(1);
  }

  bool Carries(int32_t itemId) {
    const auto& found = Scene().Resolve<PlayerExploreProgress>().playerInventory.Rewards();
    return std::ranges::any_of(found, [&](const auto& reward) { return reward->IsItem() && reward->itemId == itemId; });
  }

  static bool HasSkald(const Player& player) {
    return std::ranges::any_of(player.Party(), [](const auto& hero) { return hero->BaseId() == SKALD; });
  }

  void Play() {
    StartNewPlayer();
    PassLessons({TutorialType::Summon, TutorialType::Summon2, TutorialType::Treasury1, TutorialType::Treasury2,
                 TutorialType::KingdomCastle, TutorialType::GoldMine, TutorialType::CampaignsIntro});
    const auto input = Prepare();
    ASSERT_TRUE(input);
    GetContainer().Resolve<IGameSceneManager>().LoadExploreScene(input);

    // The burial ship is seen first, over the map, which waits for it with its opening lines.
    driver.Wait("\"Double tap to skip\"");
    ASSERT_TRUE(Scenes().Find("FrostHoard"));
    driver.Run(2);
    TakePicture(driver, "frost_hoard_arrival");
    driver.Gone("\"Double tap to skip\"", 10);
    driver.Wait("\"Skip\"");
    EXPECT_FALSE(Scenes().Find("FrostHoard"));
    EXPECT_EQ(States().CurrentState()->label, "Arrive");
    EXPECT_TRUE(input->map->GetTile(LOOKOUTS)->HasEnemies());

    // Beaten, the raiders' lookouts flee.
    AutoExplore().SetAutoExploreToggleState(true, true);
    PlayUntil([&] { return States().CurrentState()->label == "Loot"; });
    EXPECT_FALSE(input->map->GetTile(LOOKOUTS)->HasCharacters());

    // The hold is shut while the key lies in its cleft, and the party is told so.
    WalkTo(HOLD_DOOR);
    driver.Wait("\"The jarl's hold, sealed with ice. It wants his key.\"");
    EXPECT_TRUE(input->map->GetTile(HOLD_DOOR)->HasTileRequirements());
    EXPECT_FALSE(input->map->GetTile(HOLD_DOOR)->IsTerrainPassable(OverworldVehicleType::None));
    WalkTo(KEY);
    ASSERT_TRUE(Carries(ConsumableItemSystem::INSTANT_ITEM_CHEST_ID)) << driver.Look();

    // With the key in the bag the ice gives way on the jarl's chest, and on his skald, whom the raiders sealed in.
    WalkTo(HOLD_DOOR);
    driver.Wait("\"The jarl's key fits! The ice gives way.\"");
    EXPECT_FALSE(input->map->GetTile(HOLD_DOOR)->HasTileRequirements());
    EXPECT_TRUE(input->map->GetTile(HOLD_DOOR)->IsTerrainPassable(OverworldVehicleType::None));
    ASSERT_TRUE(input->map->GetTile(HOARD)->HasRewards(false));
    ASSERT_TRUE(input->map->GetTile(SKALD_IN_THE_HOLD)->HasCharacters());
    driver.Run(2);
    TakePicture(driver, "frost_hoard_hold_open");
    WalkTo(HOARD);
    EXPECT_FALSE(input->map->GetTile(HOARD)->HasRewards(false));
    const auto& found = Scene().Resolve<PlayerExploreProgress>().playerInventory.Rewards();
    EXPECT_TRUE(std::ranges::any_of(found, [](const auto& reward) { return reward->rewardType == RewardType::chest; }));

    // Once the clefts are emptied the hoard is announced, and the skald waits at the raiders' camp to join.
    AutoExplore().SetAutoExploreToggleState(true, true);
    PlayUntil([&] { return driver.Sees("\"Hoard Plundered!\""); });
    TakePicture(driver, "frost_hoard_plundered");
    PlayUntil([&] { return States().CurrentState()->label == "Skald"; });
    EXPECT_FALSE(input->map->GetTile(SKALD_IN_THE_HOLD)->HasCharacters());
    EXPECT_EQ(States().VictoryConditions().begin()->second.type, StageConditionType::RecruitHero);
    PlayUntil([&] { return HasSkald(*input->player); });

    auto& progress = GetContainer().Resolve<IGameProgressManager>();
    PlayUntil([&] { return progress.IsComplete(input->stageData->StageID()); });
  }
};

TEST_F(FrostHoardOnScreenTest, TheSkaldJoinsAndTheJarlsKeyOpensHisHold) { Play(); }

class FrostHoardOnTallScreenTest : public FrostHoardOnScreenTest {
 protected:
  FrostHoardOnTallScreenTest() : FrostHoardOnScreenTest(720, 1600) {}
};

TEST_F(FrostHoardOnTallScreenTest, TheSkaldJoinsAndTheJarlsKeyOpensHisHold) { Play(); }

}  // namespace
}  // namespace velmora
