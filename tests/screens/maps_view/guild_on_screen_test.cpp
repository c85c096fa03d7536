#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "core/collections/sort.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/progress/story/stage_progress.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "journeys/saved_game.h"
#include "platform/preferences.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"
#include "support/pictures.h"
#include "support/screen_test.h"
#include "support/stage_robot.h"

namespace velmora {
namespace {

struct ScreenSize {
  int width;
  int height;
};

// The player of the late save, well into the story and back on the story's Brutal, visits the guild's own map, at each
// of the window's shapes.
class GuildOnScreenTest : public ScreenTest, public testing::WithParamInterface<ScreenSize> {
 protected:
  GuildOnScreenTest()
      : ScreenTest(HourAfterSaving(ReadSavedGame("late_game.json")), GetParam().width, GetParam().height) {
    driver.Allow("dedovo-event-initSession");
  }

  std::string Named(const std::string& picture) const {
    return picture + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
  }

  int64_t Saved(const std::string& pointer) const { return nlohmann::json::parse(driver.Get(pointer)).get<int64_t>(); }
};

// The map opens at the difficulty the story was left at, where the guild's stages are all locked; its picker brings the
// player back to Normal, where the first stage is open. The scene shows the guild's energy, which its stages spend, and
// the story's energy is left alone.
TEST_P(GuildOnScreenTest, TheGuildMapChangesDifficultyAndItsStagesSpendGuildEnergy) {
  StartFromSave(ReadSavedGame("late_game.json"));
  LoadScene("GuildScene");
  driver.Wait("\"Guild Episode\"");
  driver.Run(2);
  TakePicture(driver, Named("guild_map_brutal"));
  EXPECT_TRUE(driver.Sees("\"Brutal\"")) << driver.Look();
  EXPECT_TRUE(driver.Sees("GuildEnergy/pill")) << driver.Look();
  EXPECT_TRUE(driver.Sees("\"40/40\""));
  EXPECT_FALSE(driver.Sees("WorldEnergy/pill"));
  const int64_t worldEnergy = Saved("/playerData/worldEnergyData/energyRemaining");
  // Its pill sells the guild's energy.
  driver.Tap("GuildEnergy/pill");
  driver.Wait("\"Guild energy is used to start stages in the guild mode.\"");
  driver.Tap("energyPopup/window/closeButton");
  driver.Gone("energyPopup/window");

  driver.Tap("pickerButton");
  driver.Tap("\"Normal\"");
  driver.Run(2);
  driver.Drag("EpisodeMapView/scroll", {0, -1500});
  driver.Run(2);
  TakePicture(driver, Named("guild_map_normal"));
  driver.Tap("stage1/button");
  driver.Wait("\"Guild Stage 0-1\"");
  TakePicture(driver, Named("guild_stage_popup"));
  // No party has set out on the guild's map yet, so the heroes are chosen first.
  driver.Tap("exploreButton");
  driver.Wait("\"Choose heroes\"");
  driver.Tap("\"Start!\"");
  driver.Wait("\"Abandon\"", 20);
  EXPECT_EQ(Saved("/playerData/guildEnergyData/energyRemaining"), 35);
  EXPECT_EQ(Saved("/playerData/worldEnergyData/energyRemaining"), worldEnergy);
}

// Every stage of the guild's episode loads, and its battles are won, in a few tries of quick battles, by the five
// strongest heroes of the late save as they stand, healed.
// The late save's five strongest heroes, healed, set out on guild stages on Normal.
class GuildStagesTest : public ScreenTest {
 protected:
  GuildStagesTest() : ScreenTest(HourAfterSaving(ReadSavedGame("late_game.json"))) {
    driver.Allow("dedovo-event-initSession");
  }

  void SetUp() override {
    StartFromSave(ReadSavedGame("late_game.json"));
    const ScopedViewingContext choosing(PlayerViewingContext::DEFAULT_DONT_HEAL,
                                        PlayerViewingContextSource::BattleManager);
    party = Me().AllCharacters();
    SortBy(party, [](const Ref<Character>& hero) { return -hero->Power(); });
    party.resize(std::min<size_t>(party.size(), 5));
  }

  static const std::vector<Ref<LightStageData>>& GuildStages() {
    return DataLoader::GamesStaticData().allEpisodesData->guildEpisodes.at(0)->stages;
  }

  Ref<ExploreSceneInputDto> Prepare(const StageData& stored) {
    Container& container = GetContainer();
    {
      const ScopedViewingContext healing(PlayerViewingContext::DEFAULT_DONT_HEAL,
                                         PlayerViewingContextSource::BattleManager);
      for (const Ref<Character>& hero : party) hero->FullHeal();
    }
    auto input = MakeRef<ExploreSceneInputDto>();
    input->stageData = container.Resolve<IGameProgressManager>().PrepareStageData(
        stored, container.Resolve<IRewardDataContainer>(), SagaDifficulty::Normal,
        container.Resolve<IStageDataMutator>());
    input->map = MakeRef<OverworldMap>(container.Resolve<IMapService>().LoadMapData(stored.mapId));
    container.Resolve<IMapService>().SetGeneratedMapData(input->map->MapData());
    input->player = MakeRef<Player>(party, Me().NextCharacterId(), Me().ChestLevelsManager(), &Me());
    input->player->SetOverworldLocation(input->stageData->startLocation);
    input->title = input->stageDisplayName = stored.title;
    input->episodeType = EpisodeType::Guild;
    input->difficulty = input->playerViewingContextDifficulty = SagaDifficulty::Normal;
    return input;
  }

  std::vector<Ref<Character>> party;
};

// Every stage of the guild's episode loads, and its battles are won in a few tries of quick battles.
TEST_F(GuildStagesTest, TheLateSavesHeroesWinEveryGuildStage) {
  // As in a battle started from the map.
  const ScopedViewingContext playing(PlayerViewingContext::DEFAULT_DONT_HEAL,
                                     PlayerViewingContextSource::BattleManager);
  int32_t stages = 0;
  for (const Ref<LightStageData>& node : GuildStages()) {
    SCOPED_TRACE(node->DefinitionName());
    const Ref<StageData> stored = node->GetStageObject()->stageData;
    ASSERT_TRUE(stored);
    bool won = false;
    for (int attempt = 0; attempt < 3 && !won; ++attempt) {
      try {
        const Ref<ExploreSceneOutputDto> output = MakeRef<StageRobot>(GetContainer(), Prepare(*stored))->Play();
        won = output && output->result == ExploreSceneResult::Victory;
      } catch (const std::runtime_error&) {
      }
    }
    EXPECT_TRUE(won) << "lost three times";
    node->ReleaseStageObject();
    ++stages;
  }
  EXPECT_EQ(stages, 6);
}

// A guild stage that the guild's energy no longer pays for says so, with the guild's energy for sale.
TEST_F(GuildStagesTest, AGuildStageWithoutGuildEnergyOffersMore) {
  GetContainer().Resolve<ISagaDifficultyHolder>().SetDifficulty(SagaDifficulty::Normal);
  IPlayerEnergyManager& guildEnergy = Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::Guild);
  guildEnergy.UseEnergy(guildEnergy.EnergyRemaining());
  LoadScene("GuildScene");
  driver.Wait("\"Guild Episode\"");
  driver.Tap("stage1/button");
  driver.Wait("\"Guild Stage 0-1\"");
  driver.Tap("exploreButton");
  driver.Wait("energyPopup/window");
  driver.Run(2);
  TakePicture(driver, "guild_out_of_energy");
  EXPECT_TRUE(driver.Sees("\"0/40\"")) << driver.Look();
  EXPECT_FALSE(driver.Sees("\"Explore the campaigns, alone or with your guild.\""));
  // One of the hints for a player out of any energy, or of those for the guild's.
  const auto sees = [&](std::string_view hint) { return driver.Sees("\"" + std::string(hint) + "\""); };
  EXPECT_TRUE(std::ranges::any_of(GameConsts::Energy::ENERGY_POPUP_DESCRIPTIONS_OUT_OF_ENERGY_GENERAL, sees) ||
              std::ranges::any_of(GameConsts::Energy::ENERGY_POPUP_DESCRIPTIONS_OUT_OF_ENERGY_GUILD, sees))
      << driver.Look();
}

// The first guild stage, won on the screen, brings the party back to the guild's map, where the next stage is open.
TEST_F(GuildStagesTest, AGuildStageWonLeadsBackToTheGuildsMap) {
  PlayerPrefsHelper::SetBool(AutoExploreManager::TOGGLE_KEY, true);
  // As the guild map's picker leaves it.
  GetContainer().Resolve<ISagaDifficultyHolder>().SetDifficulty(SagaDifficulty::Normal);
  auto& progress = GetContainer().Resolve<IGameProgressManager>();
  const Ref<LightStageData>& first = GuildStages().at(0);
  const std::string second = GuildStages().at(1)->StageId();
  EXPECT_FALSE(progress.GetOrCreateStageProgress(second, SagaDifficulty::Normal)->unlocked);
  const auto input = Prepare(*first->GetStageObject()->stageData);
  input->allowAutoExplore = true;
  GetContainer().Resolve<IGameSceneManager>().LoadExploreScene(input);
  driver.Wait("\"Abandon\"");
  for (double waited = 0; !progress.IsComplete(first->StageId()) && waited < 300; waited += 1) {
    if (driver.Sees("\"Skip\"")) driver.Tap("\"Skip\"");
    if (driver.Sees("abilityDialog/BlockingPanel")) driver.Tap("\"Ok\"");
    driver.Run(1);
  }
  ASSERT_TRUE(progress.IsComplete(first->StageId())) << driver.Look();
  driver.Wait("GuildScene/guildCanvas", 30);
  driver.Run(3);
  TakePicture(driver, "guild_stage_won");
  driver.Tap("\"Tap to collect\"");
  driver.Gone("\"Tap to collect\"");
  driver.Run(3);
  TakePicture(driver, "guild_stage_won_map");
  EXPECT_TRUE(driver.Sees("\"Guild Episode\""));
  EXPECT_TRUE(progress.GetOrCreateStageProgress(second, SagaDifficulty::Normal)->unlocked);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GuildOnScreenTest, testing::Values(ScreenSize{750, 1334}, ScreenSize{720, 1600}));

}  // namespace
}  // namespace velmora
