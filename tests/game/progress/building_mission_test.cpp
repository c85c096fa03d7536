/*
 * Checks that castle missions about upgrading structures read the player's mines as they are now,
 * not as they were when the mission was created. One test writes a mine into the save data and
 * reloads the player, the other captures and upgrades a mine in the running game.
 */
#include "game/data/economy/mines_static_data.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/kingdom/kingdom_level_mission.h"
#include "game/progress/mines/mine.h"
#include "game/save/places/player_mine_data.h"
#include "game/session/i_game_flow.h"
#include "progress_test.h"

namespace velmora {
namespace {

using BuildingMissionTest = ProgressTest;

TEST_F(BuildingMissionTest, AMineFoundAfterTheMissionWasBuiltCounts) {
  Player& player = Session().StartNewGame();
  // Both missions are created while the player has no mine, so any progress seen later must come
  // from looking again.
  const auto times =
      KingdomLevelMission::Create({.missionType = KingdomLevelMissionType::UpgradeStructure, .counter = 5}, 2);
  const auto toLevel = KingdomLevelMission::Create(
      {.missionType = KingdomLevelMissionType::UpgradeSpecificStructureToLevel, .counter = 2, .buildingLevel = 3}, 2);
  EXPECT_EQ(times->GetProgressString(), "0/5");

  const auto mine = player.Data().revealedMines.emplace_back(MakeRef<PlayerMineData>());
  mine->location = OverworldLocation(1, 1, 1);
  mine->mineType = OverworldObject::MineGold;
  mine->level = 3;
  // The mine was added straight to the save data, so the player has to be reloaded to take it in.
  player.ForceReloadFromSavedData();

  // A mine at level 3 has been upgraded twice, hence 2 of 5. For the other mission it is one mine
  // at the wanted level, hence 1 of 2.
  EXPECT_EQ(times->GetProgressString(), "2/5");
  EXPECT_EQ(toLevel->GetProgressString(), "1/2");
  EXPECT_EQ(toLevel->GetDescription(), "Upgrade 2 Mines to level 3");
}

// The castle keeps its missions for the whole game, so they must see a mine that is captured and upgraded while it
// runs, as a victory and the upgrade dialog change it, not only after the player is loaded again.
TEST_F(BuildingMissionTest, ACastleMissionSeesAMineCapturedAndUpgradedWhileTheGameRuns) {
  constexpr OverworldLocation MINE{1, 1, 0};
  // The mine and the missions go into the static data before the new game starts, which then finds
  // both in place.
  StaticData().minesStaticData->datas.push_back(MakeRef<MineStaticData>(MINE, 1, OverworldObject::MineGold));
  CastleLevel(2).missions = {
      {.missionType = KingdomLevelMissionType::UpgradeSpecificStructureToLevel, .counter = 1, .buildingLevel = 2},
      {.missionType = KingdomLevelMissionType::UpgradeStructure, .counter = 1}};
  Player& player = Session().StartNewGame();
  auto& castle = Get<IPlayerKingdomLevelManager>();
  const KingdomLevelMissions missions = castle.GetMissionsForLevel(2);
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_EQ(missions[0]->GetProgressString(), "0/1");

  const Ref<Mine> mine = player.GetOrCreatePlayerMine(MINE);
  mine->SetOwner(Get<IGameFlow>().UserId(), true);
  // Capturing a mine is not an upgrade, and its first level is below the wanted level 2, so
  // neither mission may move yet.
  EXPECT_FALSE(missions[0]->IsCompleted());
  EXPECT_FALSE(missions[1]->IsCompleted());

  // This one step completes both missions: it is the first upgrade, and it brings the mine to
  // level 2.
  mine->SetLevel(mine->Level() + 1);
  for (const Ref<IKingdomLevelMission>& mission : castle.GetMissionsForLevel(2)) {
    EXPECT_TRUE(mission->IsCompleted()) << mission->GetDescription();
    EXPECT_EQ(mission->GetProgressString(), "1/1");
  }
}

}  // namespace
}  // namespace velmora
