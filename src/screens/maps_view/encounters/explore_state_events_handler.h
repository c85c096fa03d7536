#pragma once

#include <deque>

#include "engine/view.h"
#include "game/data/stages/stage_state.h"
#include "game/maps/explore/explore_signals.h"

namespace velmora {

class ExploreStateManager;
class IAnnouncementPopups;
class IAutoExploreManager;
class ICharacterStoryDialog;
class IContextPlayerProvider;
class IGameSceneManager;
class ILoadingProgressOverlay;
class ISceneContextSignalBus;
struct PlayerExploreProgress;

// Plays the scripted events of the stage's states one at a time: cutscenes, map changes, story dialogs, heroes leaving
// for good and announcements. Once a completed state's events are over it lets the state machine load the next state.
class ExploreStateEventsHandler : public Component {
 public:
  // Plays the next queued event, if this is active.
  void ShowNextEvent();

 protected:
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  Task<> WaitForLoading();
  Task<> InvokePreDefinedEvent();
  Task<> ShowStoryDialogs(const InStateEvent& first);
  void HandleAreaUpdate(const InStateEvent& event);
  void RemoveHero(const InStateEvent& event);

  void OnStateStarted(const StageState& state);
  void OnStateCompleted(const StageState& state);
  void OnStageStateLoaded(const StageStateLoadedSignal& signal);
  void OnStageStateCompleted(const StageStateCompletedSignal& signal);
  bool ShouldSkip() const;

  Inject<ISceneContextSignalBus> signalBus;
  Inject<IGameSceneManager> gameSceneManager;
  Inject<ExploreStateManager> exploreStateManager;
  Inject<ICharacterStoryDialog> characterStoryDialog;
  Inject<ILoadingProgressOverlay> loadingVisuals;
  Inject<IContextPlayerProvider> contextPlayerProvider;
  Inject<PlayerExploreProgress> playerExploreProgress;
  Inject<IAnnouncementPopups> announcements;
  Inject<IAutoExploreManager> autoExploreManager;

  std::deque<InStateEvent> eventsQueue;
  bool isShowingCompletionEvents = false;
  bool isShowingStartEvents = false;
  bool isWaitingForLoading = false;
  bool isPlayingEvent = false;
};

}  // namespace velmora
