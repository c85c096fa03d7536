#pragma once

#include <string>

#include "engine/view.h"

namespace velmora {

class ContentStore;
class GameLoader;
class IGameSceneManager;
class IPlayerViewingContextManager;
class IRewardDataContainer;
class ISignInBackend;
class IStageDataMutator;
class MapWorkspace;
struct ExploreSceneInputDto;

// What the map editor plays its stages with.
class MapEditorBasePlayController : public Component {
 public:
  // Starts the stage of the map from its saved files; the reason when it cannot.
  virtual std::string Play(const MapWorkspace& workspace, int32_t mapId) = 0;
};

// Plays the saved stage in the explore scene, as a player would, with the first of the developers' balance parties,
// and comes back to the editor with the run's result. Nothing of the run is saved.
class MapEditorPlayController : public MapEditorBasePlayController {
 public:
  void Bind(Binder& b) override;
  std::string Play(const MapWorkspace& workspace, int32_t mapId) override;

 private:
  Task<> Start(Ref<ExploreSceneInputDto> input);

  // The index of the balance party to play with.
  int32_t partyIndex = 0;

  Inject<ContentStore> content;
  Inject<GameLoader> gameLoader;
  Inject<ISignInBackend> firebaseManager;
  Inject<IGameSceneManager> gameSceneManager;
  Inject<IRewardDataContainer> rewardDataContainer;
  Inject<IStageDataMutator> stageDataMutator;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
};

}  // namespace velmora
