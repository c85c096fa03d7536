#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/di/container.h"
#include "game/maps/explore/explore_state_manager.h"
#include "game/maps/explore/i_explore_screens.h"
#include "game/save/places/player_vehicle_data.h"
#include "support/fakes/fake_scene_navigation.h"

namespace velmora {

class IBattleOrchestrator;
class OverworldTile;

// Plays a stage with no scene. It stands in for the screens: it walks to each condition in turn, deals with whatever is
// in the way, fights quick battles, and shows no events. A stage that cannot be finished throws std::runtime_error.
//
// The project container needs a local player.
class StageRobot final : public IExploreSceneNavigator,
                         public IExploreTipPresenter,
                         public FakeSceneNavigation,
                         public Tracked {
 public:
  StageRobot(Container& project, Ref<ExploreSceneInputDto> input);
  ~StageRobot() override;

  // Loads the first state. Whoever wants to hear of that subscribes to Bus() first.
  void Start();
  // Goes on until the scene is left. The output is empty for a stage that writes none.
  Ref<ExploreSceneOutputDto> Play();
  // Meets or approaches one condition, or finishes a completed state.
  void Step();
  // Goes there and deals with what it finds, or with the first thing in the way.
  void Visit(OverworldLocation target);
  // A battle offered, fought wave after wave as quick battles, and its result booked. Gives whether it was won; throws
  // std::runtime_error for one that does not end.
  static bool FightQuickly(IBattleOrchestrator& orchestrator, const Ref<BattleInfo>& battle);

  ExploreStateManager& States() { return scene.Resolve<ExploreStateManager>(); }
  PlayerExploreProgress& Progress();
  ISceneContextSignalBus& Bus();

  // Places off the stage's goals that the party goes to first, whenever something waits there to be collected: a
  // blacksmith by the road, say.
  std::vector<OverworldLocation> errands;
  bool hasLeft = false;
  Ref<ExploreSceneOutputDto> output;
  std::string loadedScene;
  std::vector<std::string> tips;

 private:
  void NavigateToSceneByEpisodeType(EpisodeType, Ref<ExploreSceneOutputDto> result, bool) override;
  void LoadSceneWithoutLoadingCanvas(const std::string& sceneName) override;
  void ShowTip(int32_t, const std::string& text) override { tips.push_back(text); }

  void FinishState();
  void MoveTo(OverworldTile& tile, const Ref<OverworldVehicleData>& vehicle);
  void Meet(const Ref<OverworldTile>& tile);
  void Unlock(OverworldTile& tile);
  void Fight(const Ref<OverworldTile>& tile);
  void Recruit(OverworldTile& tile);
  void Collect(OverworldTile& tile);
  Ref<BattleInfo> CreateBattle(const Ref<OverworldTile>& tile);
  [[noreturn]] void GiveUp(const std::string& reason);

  Ref<ExploreSceneInputDto> input;
  PlayerVehicleData aboard;
  bool isStarted = false;
  Container scene;
};

}  // namespace velmora
