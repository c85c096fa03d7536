#pragma once

#include <optional>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"
#include "game/data/enums/episode_type.h"

namespace velmora {

class IGameSceneManager;
class ISceneContextSignalBus;
struct RequestOpenStagePopupInfoSignal;

// In a scene without a story map (Kingdom, Guild, Arena), takes a stage-popup request to the scene whose map can
// answer it. The request is never fired again on the bus it came from, so no handler meets it twice.
class StagePopupRequestForwarder : public Tracked, public IInitializable, public IDisposable {
 public:
  // The scene whose own episode map serves requests of this type; other types are sent elsewhere.
  explicit StagePopupRequestForwarder(std::optional<EpisodeType> servedHere = {}) : servedHere(servedHere) {}

  void Initialize() override;
  void Dispose() override;
  void OnRequestOpenStagePopupInfo(const RequestOpenStagePopupInfoSignal& signal);

 private:
  std::optional<EpisodeType> servedHere;
  Inject<IGameSceneManager> gameSceneManager;
  Inject<ISceneContextSignalBus> signalBus;
};

}  // namespace velmora
