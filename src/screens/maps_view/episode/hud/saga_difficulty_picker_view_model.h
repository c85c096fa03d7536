#pragma once

#include <cstdint>
#include <string>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"
#include "game/data/enums/episode_type.h"
#include "game/data/enums/saga_difficulty.h"

namespace velmora {

class IEpisodeMapLookupService;
class IGameProgressManager;
class ISagaDifficultyHolder;
class ISagaProgressManager;
class ISceneContextSignalBus;
struct EpisodeLoadedSignal;
struct SagaDifficultiesConfigObject;
struct SagaDifficultyUIConfig;

// The difficulty picker on the episode map: a button that opens a menu of the four difficulties of the episode on show.
class SagaDifficultyPickerViewModel : public Tracked, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override;

  SagaDifficulty Difficulty() const;
  const SagaDifficultyUIConfig& GetUIConfigForCurrentDifficulty() const;
  const SagaDifficultyUIConfig& GetUIConfig(SagaDifficulty difficulty) const;
  bool IsDifficultyUnlocked(SagaDifficulty difficulty) const;
  // Stars won in the episode on show at that difficulty, out of all it has: "17/45".
  std::string GetStarCountText(SagaDifficulty difficulty) const;
  bool ShouldShowLocked() const { return !IsDifficultyUnlocked(Difficulty()); }
  std::string GetLockedText() const;

  bool ShouldShowButton() const { return shouldShowButton; }
  bool ShouldShowMenu() const { return shouldShowMenu; }
  int32_t ShownEpisodeIndex() const { return episodeIndex; }

  void OnPickerButtonClicked();
  // Sets the difficulty even when it is locked; the reloaded episode then says how to unlock it.
  void OnDifficultySelected(SagaDifficulty difficulty);
  void OnClickedOutside();
  void OnEpisodeMapLoaded(const EpisodeLoadedSignal& signal);

  Event<> OnRefreshRequired;

 private:
  void SetMenuOpen(bool open);

  Inject<SagaDifficultiesConfigObject> sagaDifficultiesConfigObject;
  Inject<ISagaProgressManager> sagaProgressManager;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<ISagaDifficultyHolder> sagaDifficultyHolder;
  Inject<IEpisodeMapLookupService> episodeMapLookupService;
  EpisodeType episodeType = EpisodeType::Story;
  int32_t episodeIndex = 0;
  bool shouldShowButton = true;
  bool shouldShowMenu = false;
};

}  // namespace velmora
