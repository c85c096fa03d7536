#include "game/player/energy/i_player_energy_manager.h"
#include "journeys/stage_journey.h"

namespace velmora {
namespace {

// A new player opens the first stage from the episode map and plays it with taps on the map, fighting whatever stands
// in the way, until the stage is won.
class FirstStageJourney : public StageJourney {};

TEST_F(FirstStageJourney, ANewPlayerWalksThroughTheFogToTheScoutsFleesOnceAndThenFightsThem) {
  OpenTheFirstStage();
  const OverworldLocation start = Party().GetOverworldLocation();
  const OverworldLocation scouts =
      Explore()->GetContainer().Resolve<ExploreStateManager>().VictoryConditions().begin()->first;
  ASSERT_FALSE(Tiles().CurrentMap()->TryGetTile(scouts)->IsVisible());
  const auto walkToTheScouts = [&] { WalkTo(scouts); };
  walkToTheScouts();
  // The way there lifted the fog from them, and the party stands beside them.
  EXPECT_TRUE(Tiles().CurrentMap()->TryGetTile(scouts)->IsVisible());
  const OverworldLocation beside = Party().GetOverworldLocation();
  EXPECT_NE(beside, start);
  EXPECT_EQ(beside.Distance(scouts), 1);

  // Fleeing leaves the party on the same map, a step back, with the scouts still to beat.
  Script("tap \"RUN\"\ngone \"FIGHT\"\nrun 2\n");
  ASSERT_TRUE(Explore());
  EXPECT_FALSE(driver.Sees("BattleScene"));
  EXPECT_EQ(Explore()->GetContainer().Resolve<ExploreStateManager>().VictoryConditionsLeft(), 1);

  walkToTheScouts();
  Script("tap \"FIGHT\"\nwait BattleScene/hud 20\n");
  EXPECT_TRUE(Explore());
}

// A new player who comes back with the day's energy spent elsewhere is given what the first stage costs by its lesson,
// and goes in by the lesson's hole rather than to the energy's shop.
TEST_F(FirstStageJourney, TheFirstStagesLessonMakesSureOfTheEnergyItsWayInCosts) {
  StartNewGame("Wren");
  const auto energy = [&]() -> IPlayerEnergyManager& {
    return driver.GetContainer().Resolve<IEnergyManagerProvider>().GetEnergyManager(EnergyType::World);
  };
  energy().UseEnergy(energy().EnergyRemaining());
  Script("restart\nwait stage1/button\n");
  ASSERT_EQ(energy().EnergyRemaining(), 3);
  Script("tap stage1/button\ninclude lessons/Stage.drive\nwait \"Skip\"\n");
  EXPECT_TRUE(Explore());
  EXPECT_EQ(energy().EnergyRemaining(), 0) << "the way in took what the lesson gave";
}

// With the harvest saved the stage's last goal is the way out, at the map's top edge: the view shows it between the
// stage's panel and the bottom bar, beside the party, and a tap on it there ends the stage.
TEST_F(FirstStageJourney, WithTheGoalsDoneTheWayOutShowsClearOfTheStagesPanel) {
  Script("include scouts_beaten.drive\ninclude harvest_gathered.drive\nrun 2\n");
  const auto& conditions = Explore()->GetContainer().Resolve<ExploreStateManager>().VictoryConditions();
  ASSERT_EQ(conditions.size(), 1u);
  const OverworldLocation exit = conditions.begin()->first;
  const Rect tile = *Tiles().GetBoundsByLocation(exit);
  const Rect panel = Explore()->Root().Find("stagePanel")->WorldRect();
  const Rect bar = Explore()->Root().Find("bottomBar")->WorldRect();
  EXPECT_LT(tile.max.y, panel.min.y);
  EXPECT_GT(tile.min.y, bar.max.y);
  const Vector2 party = *Tiles().GetPositionByLocation(Party().GetOverworldLocation());
  EXPECT_LT(party.y, panel.min.y);
  EXPECT_GT(party.y, bar.max.y);
  const auto point = OnScreen(exit);
  ASSERT_TRUE(point);
  driver.TapAt(*point);
  Script("wait \"We won!\" 20\n");
}

}  // namespace
}  // namespace velmora
