#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/math/vector3.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "core/ownership/weak.h"
#include "engine/view.h"
#include "game/data/enums/episode_type.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/progress/story/saga_progress_data.h"
#include "screens/maps_view/episode/episode_signals.h"

namespace velmora {

class Character;
class EpisodeCameraPositionManager;
class EpisodeMapNode;
class IAnalyticsManager;
class IAnimatedPopupService;
class MarkerService;
struct AnnouncementsPopupData;
class IEpisodeMapLookupService;
class IEpisodeMapParty;
class IFeatureUnlockPopupUIController;
class IPinchableScrollRect;
class ISagaProgressManager;
class StageNode;
class IUnlockConditionsManager;
class IEpisodeDataLookupService;
class IGameProgressManager;
class ISagaDifficultyHolder;
class ISceneContextSignalBus;
struct EpisodeData;

// The board of one episode: which episode it is, its arrows to the neighbouring episodes and the stage popups asked of
// it.
class EpisodeMapViewModel : public Tracked, public IDisposable {
 public:
  // Marks an episode whose completion banner has been shown.
  static constexpr char BANNER_MARKER[] = "BannerDisplayed";

  // `showStagePopup` finds a stage of this map and opens its popup; false when the map has no such stage.
  void Init(Ref<EpisodeData> episodeData, EpisodeType episodeType,
            std::function<bool(const std::string& stageId)> showStagePopup);
  // The map's path from its first node, its party and camera, and the marker over the stage to play: finds the stage
  // to play and the one won before it, stands the party on one of them and brings back the camera's last place.
  void InitMap(Weak<EpisodeMapNode> rootNode, IEpisodeMapParty* party, IPinchableScrollRect* scrollRect,
               Weak<SceneObject> highlight);
  void PostInit(const EpisodeTransitionDto& episodeTransitionDto);
  // The scroll view went before the map.
  void ForgetScrollRect() { pinchableScrollRect = nullptr; }
  void Dispose() override;

  void NotifyEpisodeInitialized(bool shouldSetCameraPosition);
  void OnNextEpisodeButtonHandler();
  void OnPrevEpisodeButtonHandler();
  void OnRequestOpenStagePopupInfoHandler(const RequestOpenStagePopupInfoSignal& signal);

  // Once the victory over a stage won for the first time closes, the party walks on to the next stage.
  void OnVictoryAnimationCompleted();
  void LoadParty(bool shouldSetCameraPosition);
  Vector3 DeterminePartyLookAtDirection() const;
  // Whether the camera was put back where the player left this episode.
  bool HadSavedCameraPosition() const { return hadSavedCameraPosition; }

  const Weak<StageNode>& NextIncompleteMainStage() const { return nextIncompleteMainStageInEpisode; }
  const Weak<StageNode>& LastCompletedStage() const { return lastCompletedStageInEpisode; }
  const std::vector<Ref<Character>>& SagaMapParty() const { return sagaMapParty; }

  int32_t EpisodeNumber() const;
  SagaDifficulty Difficulty() const;
  bool IsInitialized() const { return isInitialized; }

  static std::string PrevArrowText(int32_t episodeNumber);
  static std::string NextArrowText(int32_t episodeNumber);

  // Whether there is a next episode to go to, and whether the camera should move to its arrow.
  std::function<void(bool hasNextEpisode, bool shouldSetCameraPosition)> OnEpisodeInitialized;

 private:
  void GoToEpisode(int32_t from, int32_t to);
  void MovePartyToNextLocation();
  // The main line is done: a story episode announces it the first time, and the party walks to the end of the path.
  void MovePartyOverNextEpisodeBanner();
  Weak<StageNode> GetStageToLoadPartyTo() const;
  KeyAndEpisodeIndex CurrentEpisodeIndex() const;

  Ref<EpisodeData> episodeData;
  EpisodeType episodeType = EpisodeType::Story;
  std::function<bool(const std::string&)> showStagePopup;
  bool isInitialized = false;
  bool hadSavedCameraPosition = false;
  int32_t totalStarsReceivedInEpisode = 0;
  Weak<EpisodeMapNode> rootNode;
  IEpisodeMapParty* episodeMapParty = nullptr;
  IPinchableScrollRect* pinchableScrollRect = nullptr;
  Weak<StageNode> nextIncompleteMainStageInEpisode;
  Weak<StageNode> lastCompletedStageInEpisode;
  std::vector<Ref<Character>> sagaMapParty;
  Inject<IEpisodeMapLookupService> episodeMapLookupService;
  Inject<ISagaProgressManager> sagaProgressManager;
  Inject<IUnlockConditionsManager> unlockConditionsManager;
  Inject<EpisodeCameraPositionManager> episodeCameraPositionManager;
  // A scene without a screens facade announces nothing.
  Inject<IFeatureUnlockPopupUIController> featureUnlockPopupUIController;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IEpisodeDataLookupService> episodeDataLookupService;
  Inject<ISagaDifficultyHolder> sagaDifficultyHolder;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<IAnimatedPopupService> popupService;
  Inject<MarkerService> markerService;
  Inject<AnnouncementsPopupData> announcementData;
};

}  // namespace velmora
