#pragma once

#include <cstdint>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"
#include "game/data/enums/saga_difficulty.h"

namespace velmora {

class IEpisodeMapLookupService;
class ILocalPlayerProvider;
class IProjectContextSignalBus;
class ISagaDifficultyHolder;
struct EpisodeLoadedSignal;
struct PlayerData;

class ISagaEpisodeSelectionManager {
 public:
  virtual ~ISagaEpisodeSelectionManager() = default;

  // The story episode that the episode map opens on.
  virtual int32_t EpisodeIndexToDisplay() const = 0;
};

struct StorySelection {
  SagaDifficulty difficulty = SagaDifficulty::Normal;
  int32_t episode = 0;
};

// Where a player of these records starts the story: the easiest difficulty that has a stage left to play, at the
// episode that its progress stands at, else the first episode at Normal. `data` may be null, as no records at all; a
// difficulty or stage that it has no record of is given one.
StorySelection SelectStory(PlayerData* data, IEpisodeMapLookupService& maps);

// Starts the player at the easiest difficulty that has a stage left to play, then remembers the episode last viewed.
class SagaEpisodeSelectionManager : public Tracked, public ISagaEpisodeSelectionManager, public IInitializable {
 public:
  void Initialize() override;
  int32_t EpisodeIndexToDisplay() const override { return lastViewedEpisodeIndex; }

 private:
  void SelectDifficultyAndEpisode();
  void OnEpisodeLoaded(const EpisodeLoadedSignal& signal);

  Inject<ISagaDifficultyHolder> sagaDifficultyHolder;
  Inject<IEpisodeMapLookupService> episodeMaps;
  Inject<IProjectContextSignalBus> signalBus;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  int32_t lastViewedEpisodeIndex = 0;
};

}  // namespace velmora
