#include <gmock/gmock.h>

#include "core/di/container.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_kingdom_level_mission.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "journeys/written_save.h"

namespace velmora {
namespace {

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

using CastleReady = WrittenSave;

// tests/journeys/saves/castle_ready.json is what this play leaves: a new player takes Wren and plays the prologue, as
// the story player of the late game does, and comes out of it with the castle's first missions done but a little short
// of the gold that its second level costs.
TEST_F(CastleReady, IsWhatPlayingThePrologueLeaves) {
  std::vector<StageRow> table;
  ASSERT_NO_FATAL_FAILURE(PlayTheStoryFromTheStart(1, table));
  auto& castle = GetContainer().Resolve<IPlayerKingdomLevelManager>();
  ASSERT_EQ(castle.KingdomLevel(), 1);
  for (const Ref<IKingdomLevelMission>& mission : castle.GetMissionsForLevel(2)) {
    EXPECT_TRUE(mission->IsCompleted()) << mission->GetDescription();
  }
  EXPECT_LT(Me().Gold(), castle.GetUpgradeCostForLevel(2)) << "the journey finds the rest in the day's gift";
  LoadScene("KingdomScene");
  ExpectSaveFollows("castle_ready.json", CastleFacts);
}

}  // namespace
}  // namespace velmora
