#include <gmock/gmock.h>

#include "core/di/container.h"
#include "game/save/chests/player_chest.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "journeys/written_save.h"

namespace velmora {
namespace {

// The chest of the first stage of the first episode, which is where a player meets one first.
constexpr int32_t CHEST_LEVEL = 1;

// What the treasury's journey relies on, read from a save record.
nlohmann::json ChestFacts(const nlohmann::json& save) {
  const nlohmann::json& player = save.at("playerData");
  nlohmann::json facts;
  for (const auto& chest : player.at("unlockableChestsData").at("unlockableChests")) facts["chests"].push_back(chest);
  facts["gold"] = player.at("gold");
  return facts;
}

using TreasuryChest = WrittenSave;

// tests/journeys/saves/treasury_chest.json is what this play leaves: a new player takes Wren, plays the prologue as
// the story player of the late game does, and wins an uncommon chest of the forest in a battle, which the victory puts
// in the treasury.
TEST_F(TreasuryChest, IsWhatWinningAChestAfterThePrologueLeaves) {
  std::vector<StageRow> table;
  ASSERT_NO_FATAL_FAILURE(PlayTheStoryFromTheStart(1, table));
  auto& treasury = GetContainer().Resolve<PlayerChestManager>();
  ASSERT_EQ(treasury.ChestCount(), 0);
  ASSERT_TRUE(treasury.AddWonChest(MakeRef<PlayerChest>(ObjectRarity::Uncommon, CHEST_LEVEL, ChestFaction::Forest)));
  LoadScene("KingdomScene");
  ExpectSaveFollows("treasury_chest.json", ChestFacts);
}

}  // namespace
}  // namespace velmora
