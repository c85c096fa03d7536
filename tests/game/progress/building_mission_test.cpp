#include "game/progress/kingdom/kingdom_level_mission.h"
#include "game/save/places/player_mine_data.h"
#include "progress_test.h"

namespace velmora {
namespace {

using BuildingMissionTest = ProgressTest;

TEST_F(BuildingMissionTest, AMineFoundAfterTheMissionWasBuiltCounts) {
  Player& player = Session().StartNewGame();
  const auto times =
      KingdomLevelMission::Create({.missionType = KingdomLevelMissionType::UpgradeStructure, .counter = 5}, 2);
  const auto toLevel = KingdomLevelMission::Create(
      {.missionType = KingdomLevelMissionType::UpgradeSpecificStructureToLevel, .counter = 2, .buildingLevel = 3}, 2);
  EXPECT_EQ(times->GetProgressString(), "0/5");

  const auto mine = player.Data().revealedMines.emplace_back(MakeRef<PlayerMineData>());
  mine->location = OverworldLocation(1, 1, 1);
  mine->mineType = OverworldObject::MineGold;
  mine->level = 3;
  player.ForceReloadFromSavedData();

  EXPECT_EQ(times->GetProgressString(), "2/5");
  EXPECT_EQ(toLevel->GetProgressString(), "1/2");
  EXPECT_EQ(toLevel->GetDescription(), "Upgrade 2 Mines to level 3");
}

}  // namespace
}  // namespace velmora
