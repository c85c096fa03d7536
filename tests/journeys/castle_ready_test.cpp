#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/build_paths.h"
#include "core/di/container.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_kingdom_level_mission.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "support/screen_test.h"
#include "support/story_player.h"

namespace velmora {
namespace {

constexpr int32_t WREN = 279;

const std::filesystem::path CASTLE_READY = BuildPaths::SourceDir() / "tests/journeys/saves/castle_ready.json";

// What the castle's journey relies on, read from a save record.
nlohmann::json CastleFacts(const nlohmann::json& save) {
  const nlohmann::json& player = save.at("playerData");
  nlohmann::json facts;
  for (const auto& hero : player.at("characters")) facts["heroes"].push_back(hero.at("baseId"));
  facts["castle"] = player.at("kingdomData").at("kingdomLevel");
  facts["gold"] = player.at("gold");
  facts["diamonds"] = player.at("diamonds");
  return facts;
}

class CastleReady : public ScreenTest {
 protected:
  CastleReady() : ScreenTest(*DateTime::Parse("2026-12-28T20:00")) {}
};

// tests/journeys/saves/castle_ready.json is what this play leaves: a new player takes Wren and plays the prologue, as
// the story player of the late game does, and comes out of it with the castle's first missions done but a little short
// of the gold that its second level costs. When the prologue or its rules change, write the save again with
// VELMORA_WRITE_SAVES=1.
TEST_F(CastleReady, IsWhatPlayingThePrologueLeaves) {
  StartNewPlayer(WREN);
  StoryPlayer robot(GetContainer(), Me());
  std::vector<StageRow> table;
  const auto& prologue = DataLoader::GamesStaticData().allEpisodesData->storyEpisodes.at(0);
  for (const Ref<LightStageData>& node : prologue->stages) {
    ASSERT_TRUE(robot.Play(node, StoryPlayer::EnergyCost(0), table)) << "the prologue stops at " << table.back().stage;
  }
  auto& castle = GetContainer().Resolve<IPlayerKingdomLevelManager>();
  ASSERT_EQ(castle.KingdomLevel(), 1);
  for (const Ref<IKingdomLevelMission>& mission : castle.GetMissionsForLevel(2)) {
    EXPECT_TRUE(mission->IsCompleted()) << mission->GetDescription();
  }
  EXPECT_LT(Me().Gold(), castle.GetUpgradeCostForLevel(2)) << "the journey finds the rest in the day's gift";
  LoadScene("KingdomScene");
  const nlohmann::json played = nlohmann::json::parse(driver.Get(""));

  if (std::getenv("VELMORA_WRITE_SAVES")) std::ofstream(CASTLE_READY) << played.dump(1) << '\n';
  std::ifstream stored(CASTLE_READY);
  ASSERT_TRUE(stored) << "no " << CASTLE_READY;
  EXPECT_EQ(CastleFacts(nlohmann::json::parse(stored)).dump(1), CastleFacts(played).dump(1))
      << "the save no longer follows from the prologue: write it again with VELMORA_WRITE_SAVES=1";
}

}  // namespace
}  // namespace velmora
