/*
 * Declares two providers of get-more entries, one for chests and one for stages, each behind an
 * interface so that users need not know its services. Both work in two steps: first they make
 * entries with a payload, later they get that payload back when the entry is tapped. The stage
 * provider also keeps state between a tap and the loading of the episode map.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "game/data/enums/chest_faction.h"
#include "screens/get_more/get_more_types.h"

namespace velmora {

class IEpisodeMapLookupService;
class IGameProgressManager;
class IGameSceneManager;
class ILocalArenaPlayerProvider;
class ILocalPlayerProvider;
class ISagaDifficultyHolder;
class ISagaProgressManager;
class ISceneContextSignalBus;
class IScreensStackManager;
struct EpisodeLoadedSignal;

namespace engine {
class SceneManager;
}

// Where chests of a faction can be hunted: the story's episodes and the guild's.
class IGetMoreChestsItemViewModelsProvider {
 public:
  virtual ~IGetMoreChestsItemViewModelsProvider() = default;
  // `All` asks for every one.
  virtual void AddItemViewModels(std::vector<GetMoreGenericListItemViewModel>& entries, ChestFaction faction) = 0;
  // False means that the tap was not taken and the caller may route it elsewhere.
  virtual bool HandleGetMoreClicked(GetMoreSourceType type, const GetMorePayload& payload) = 0;
};

class GetMoreChestsItemViewModelsProvider : public IGetMoreChestsItemViewModelsProvider, public Tracked {
 public:
  void AddItemViewModels(std::vector<GetMoreGenericListItemViewModel>& entries, ChestFaction faction) override;
  bool HandleGetMoreClicked(GetMoreSourceType type, const GetMorePayload& payload) override;

 private:
  Inject<IGameSceneManager> gameSceneManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IGameProgressManager> gameProgressManager;
  // May be empty, in which case the guild's chest row is left out.
  Inject<ILocalArenaPlayerProvider> localArenaPlayerProvider;
};

// A stage to complete, and the way to its popup on the episode map.
class IGetMoreCompleteStageProvider {
 public:
  virtual ~IGetMoreCompleteStageProvider() = default;
  virtual GetMoreGenericListItemViewModel CreateViewModel(const StageAndDifficulty& stage) = 0;
  virtual bool HandleClick(const GetMorePayload& payload) = 0;
};

class GetMoreCompleteStageProvider : public IGetMoreCompleteStageProvider, public Tracked {
 public:
  GetMoreGenericListItemViewModel CreateViewModel(const StageAndDifficulty& stage) override;
  bool HandleClick(const GetMorePayload& payload) override;

 private:
  void OnEpisodeLoaded(const EpisodeLoadedSignal& signal);

  // Lowered at each stage tap and raised by OnEpisodeLoaded; waitingForMap looks at it once a
  // frame.
  bool isEpisodeMapLoaded = false;
  Inject<IEpisodeMapLookupService> episodeMapLookupService;
  Inject<ISagaDifficultyHolder> sagaDifficultyHolder;
  Inject<IGameSceneManager> gameSceneManager;
  Inject<ISagaProgressManager> sagaProgressManager;
  Inject<IScreensStackManager> screensStackManager;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<engine::SceneManager> sceneManager;
  // The wait started by the latest tap on the loaded home scene; a new one takes its place here.
  Task<> waitingForMap;
};

}  // namespace velmora
