#pragma once

#include <cstdint>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"

namespace velmora {

class ILocalPlayerProvider;
class IProjectContextSignalBus;
class ISagaDifficultyHolder;
class ISagaProgressManager;
struct EpisodeLoadedSignal;

class ISagaEpisodeSelectionManager {
 public:
  virtual ~ISagaEpisodeSelectionManager() = default;

  // The story episode that the episode map opens on.
  virtual int32_t EpisodeIndexToDisplay() const = 0;
};

// Starts the player at the easiest difficulty that has a stage left to play, then remembers the episode last viewed.
class SagaEpisodeSelectionManager : public Tracked, public ISagaEpisodeSelectionManager, public IInitializable {
 public:
  void Initialize() override;
  int32_t EpisodeIndexToDisplay() const override { return lastViewedEpisodeIndex; }

 private:
  void SelectDifficultyAndEpisode();
  void OnEpisodeLoaded(const EpisodeLoadedSignal& signal);

  Inject<ISagaDifficultyHolder> sagaDifficultyHolder;
  Inject<ISagaProgressManager> sagaProgressManager;
  Inject<IProjectContextSignalBus> signalBus;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  int32_t lastViewedEpisodeIndex = 0;
};

}  // namespace velmora
