#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/build_paths.h"
#include "core/di/container.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/save/chests/player_chest.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "support/screen_test.h"
#include "support/story_player.h"

namespace velmora {
namespace {

constexpr int32_t WREN = 279;
// The chest of the first stage of the first episode, which is where a player meets one first.
constexpr int32_t CHEST_LEVEL = 1;

const std::filesystem::path TREASURY_CHEST = BuildPaths::SourceDir() / "tests/journeys/saves/treasury_chest.json";

// What the treasury's journey relies on, read from a save record.
nlohmann::json ChestFacts(const nlohmann::json& save) {
  const nlohmann::json& player = save.at("playerData");
  nlohmann::json facts;
  for (const auto& chest : player.at("unlockableChestsData").at("unlockableChests")) facts["chests"].push_back(chest);
  facts["gold"] = player.at("gold");
  return facts;
}

class TreasuryChest : public ScreenTest {
 protected:
  TreasuryChest() : ScreenTest(*DateTime::Parse("2026-12-28T20:00")) {}
};

// tests/journeys/saves/treasury_chest.json is what this play leaves: a new player takes Wren, plays the prologue as
// the story player of the late game does, and wins an uncommon chest of the forest in a battle, which the victory puts
// in the treasury. When the prologue or its rules change, write the save again with VELMORA_WRITE_SAVES=1.
TEST_F(TreasuryChest, IsWhatWinningAChestAfterThePrologueLeaves) {
  StartNewPlayer(WREN);
  StoryPlayer robot(GetContainer(), Me());
  std::vector<StageRow> table;
  const auto& prologue = DataLoader::GamesStaticData().allEpisodesData->storyEpisodes.at(0);
  for (const Ref<LightStageData>& node : prologue->stages) {
    ASSERT_TRUE(robot.Play(node, StoryPlayer::EnergyCost(0), table)) << "the prologue stops at " << table.back().stage;
  }
  auto& treasury = GetContainer().Resolve<PlayerChestManager>();
  ASSERT_EQ(treasury.ChestCount(), 0);
  ASSERT_TRUE(treasury.AddWonChest(MakeRef<PlayerChest>(ObjectRarity::Uncommon, CHEST_LEVEL, ChestFaction::Forest)));
  LoadScene("KingdomScene");
  const nlohmann::json played = nlohmann::json::parse(driver.Get(""));

  if (std::getenv("VELMORA_WRITE_SAVES")) std::ofstream(TREASURY_CHEST) << played.dump(1) << '\n';
  std::ifstream stored(TREASURY_CHEST);
  ASSERT_TRUE(stored) << "no " << TREASURY_CHEST;
  EXPECT_EQ(ChestFacts(nlohmann::json::parse(stored)).dump(1), ChestFacts(played).dump(1))
      << "the save no longer follows from the prologue: write it again with VELMORA_WRITE_SAVES=1";
}

}  // namespace
}  // namespace velmora
