#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "game/data/enums/episode_type.h"
#include "game/data/enums/saga_difficulty.h"
#include "screens/maps_view/episode/episode_signals.h"

namespace velmora {

class IAnalyticsManager;
class IEpisodeDataLookupService;
class IGameProgressManager;
class ISagaDifficultyHolder;
class ISceneContextSignalBus;
struct EpisodeData;

// The board of one episode: which episode it is, its arrows to the neighbouring episodes and the stage popups asked of
// it.
class EpisodeMapViewModel : public Tracked, public IDisposable {
 public:
  // `showStagePopup` finds a stage of this map and opens its popup; false when the map has no such stage.
  void Init(Ref<EpisodeData> episodeData, EpisodeType episodeType,
            std::function<bool(const std::string& stageId)> showStagePopup);
  void PostInit(const EpisodeTransitionDto& episodeTransitionDto);
  void Dispose() override;

  void RunWhenInitialized(std::function<void()> toRun);
  void NotifyEpisodeInitialized(bool shouldSetCameraPosition);
  void OnNextEpisodeButtonHandler();
  void OnPrevEpisodeButtonHandler();
  void OnRequestOpenStagePopupInfoHandler(const RequestOpenStagePopupInfoSignal& signal);

  int32_t EpisodeNumber() const;
  EpisodeType MapEpisodeType() const { return episodeType; }
  SagaDifficulty Difficulty() const;
  bool IsInitialized() const { return isInitialized; }

  static std::string PrevArrowText(int32_t episodeNumber);
  static std::string NextArrowText(int32_t episodeNumber);

  // Whether there is a next episode to go to, and whether the camera should move to its arrow.
  std::function<void(bool hasNextEpisode, bool shouldSetCameraPosition)> OnEpisodeInitialized;

 private:
  void GoToEpisode(int32_t from, int32_t to);

  Ref<EpisodeData> episodeData;
  EpisodeType episodeType = EpisodeType::Story;
  std::function<bool(const std::string&)> showStagePopup;
  std::vector<std::function<void()>> onInitialized;  // each runs once
  bool isInitialized = false;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IEpisodeDataLookupService> episodeDataLookupService;
  Inject<ISagaDifficultyHolder> sagaDifficultyHolder;
  Inject<IAnalyticsManager> analyticsManager;
};

}  // namespace velmora
