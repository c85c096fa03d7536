/*
 * Queues the start and completion events of stage states and plays them in order, one routine per
 * step. OnStarted takes the current state directly, and signals bring the later ones. Playback
 * begins once the loading overlay is gone, and ShowNextEvent then keeps the steps from
 * overlapping. When a step finds the queue empty, it fires the signal that the completion or start
 * events are finished.
 */
#include "screens/maps_view/encounters/explore_state_events_handler.h"

#include <stdexcept>

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "game/heroes/character.h"
#include "game/maps/explore/context_player_provider.h"
#include "game/maps/explore/explore_heroes.h"
#include "game/maps/explore/explore_state_manager.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/player/player.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "screens/maps_view/encounters/encounter_seams.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"
#include "screens/ui/dialogs/i_character_story_dialog.h"
#include "screens/ui/loading/i_loading_overlay.h"

namespace velmora {

void ExploreStateEventsHandler::OnEnabled() {
  // A wait already under way is not doubled. OnDisabled clears the flag, so the next enabling
  // starts a new wait.
  if (!isWaitingForLoading) StartRoutine(WaitForLoading());
}

Task<> ExploreStateEventsHandler::WaitForLoading() {
  isWaitingForLoading = true;
  // The queue is looked at one frame later, which leaves time for events queued in the meantime to
  // count.
  co_await NextFrame();
  // The first of the stage's lines, which opens as the map shows, is made while the loading screen still covers it.
  if (loadingVisuals && loadingVisuals->IsDisplaying() && !eventsQueue.empty() &&
      eventsQueue.front().mainType == MainEventType::StoryDialog && !ShouldSkip()) {
    // The event is only read here and stays in the queue; ShowStoryDialogs shows it later in its
    // turn.
    const InStateEvent& first = eventsQueue.front();
    characterStoryDialog->ForeseeStoryDialog(
        StoryDialogState{.charId = first.charId, .text = first.content, .direction = first.dialogDirection});
  }
  // Without an overlay the condition is false at once and playback goes straight on.
  co_await WaitWhile([this] { return loadingVisuals && loadingVisuals->IsDisplaying(); });
  isWaitingForLoading = false;
  ShowNextEvent();
}

void ExploreStateEventsHandler::OnDisabled() {
  // Deactivation stops the routines; whatever was playing is taken up again when this is enabled.
  isWaitingForLoading = false;
  isPlayingEvent = false;
}

void ExploreStateEventsHandler::OnStarted() {
  UntilDestroyed().Subscribe<StageStateLoadedSignal>(*signalBus, &ExploreStateEventsHandler::OnStageStateLoaded);
  UntilDestroyed().Subscribe<StageStateCompletedSignal>(*signalBus, &ExploreStateEventsHandler::OnStageStateCompleted);
  // The current state is read directly rather than awaited as a signal. The calls below only fill
  // the queue; unlike the signal handlers they do not call ShowNextEvent, which is left to
  // WaitForLoading.
  const StageState& state = *exploreStateManager->CurrentState();
  OnStateStarted(state);
  // A first state with nothing left to do was completed before we could hear of it, and only its completion events
  // move the stage on.
  if (exploreStateManager->VictoryConditionsLeft() == 0) OnStateCompleted(state);
}

void ExploreStateEventsHandler::OnDestroyed() {
  if (characterStoryDialog) characterStoryDialog->CancelAutoContinue();
}

void ExploreStateEventsHandler::OnStateStarted(const StageState& state) {
  for (const InStateEvent& event : state.onStartStateEvents) eventsQueue.push_back(event);
  // A state without start events leaves the flag as it was, so it does not by itself cause a start
  // events finished signal.
  if (!state.onStartStateEvents.empty()) isShowingStartEvents = !eventsQueue.empty();
}

void ExploreStateEventsHandler::OnStateCompleted(const StageState& state) {
  for (const InStateEvent& event : state.onCompletedStateEvents) eventsQueue.push_back(event);
  // Set even when the state has no completion events: the next step then finds the queue empty and
  // still fires the signal that lets the stage move on.
  isShowingCompletionEvents = true;
}

void ExploreStateEventsHandler::OnStageStateLoaded(const StageStateLoadedSignal& signal) {
  OnStateStarted(*signal.stageState);
  ShowNextEvent();
}

void ExploreStateEventsHandler::OnStageStateCompleted(const StageStateCompletedSignal& signal) {
  OnStateCompleted(*signal.stageState);
  ShowNextEvent();
}

void ExploreStateEventsHandler::ShowNextEvent() {
  // One event at a time: a step under way picks up whatever has been queued meanwhile.
  if (isPlayingEvent || !IsActiveAndEnabled()) return;
  // Set before the routine starts, because the routine waits for the end of the frame before it
  // touches the queue. A second call in that gap would otherwise start a second step.
  isPlayingEvent = true;
  StartRoutine(InvokePreDefinedEvent());
}

bool ExploreStateEventsHandler::ShouldSkip() const {
  return autoExploreManager && autoExploreManager->ShouldSkipDialogsAndCutscenes();
}

Task<> ExploreStateEventsHandler::InvokePreDefinedEvent() {
  bool goOn = false;
  try {
    co_await WaitForEndOfFrame();
    if (eventsQueue.empty()) {
      // Both flags are cleared before a signal is fired. A listener may load the next state at
      // once, and ShowNextEvent, called from that, would return early if this step still counted
      // as playing.
      isPlayingEvent = false;
      if (isShowingCompletionEvents) {
        isShowingCompletionEvents = false;
        signalBus->Fire(StageStateCompletionEventsFinishedSignal{});
      } else if (isShowingStartEvents) {
        isShowingStartEvents = false;
        signalBus->Fire(StageStateStartEventsFinishedSignal{});
      }
      co_return;
    }
    // Copied, not referenced: pop_front destroys the queued element, while the event is still used
    // across the awaits below.
    const InStateEvent event = eventsQueue.front();
    eventsQueue.pop_front();
    switch (event.mainType) {
      case MainEventType::Cutscene:
        if (ShouldSkip()) {
          // A skipped cutscene brings no return to this scene that would restart the queue, so the
          // next step has to be asked for here.
          goOn = true;
          break;
        }
        // The queue goes on when this scene is enabled again after the cutscene.
        co_await gameSceneManager->LoadCutscene(event.content,
                                                CutsceneMessageInputDto{contextPlayerProvider->ContextPlayer()});
        break;
      case MainEventType::AreaUpdate:
        HandleAreaUpdate(event);
        goOn = true;
        break;
      case MainEventType::StoryDialog:
        if (!ShouldSkip()) co_await ShowStoryDialogs(event);
        goOn = true;
        break;
      case MainEventType::PermanentlyRemoveHero:
        RemoveHero(event);
        goOn = true;
        break;
      case MainEventType::Announcement:
        co_await announcements->RaiseAnnouncement(event.content);
        goOn = true;
        break;
      default:
        throw std::out_of_range("mainType");
    }
  } catch (const TaskCancelled&) {
    // Cancellation is passed on rather than logged, and the lines after the try are not reached;
    // OnDisabled resets the flag itself.
    throw;
  } catch (...) {
    // The failed event has already left the queue, so it is not tried again. The rest waits for
    // the next call of ShowNextEvent.
    VortisanLogger::LogException(std::current_exception());
  }
  isPlayingEvent = false;
  // One more step follows the last event, and that one finds the queue empty and fires the
  // finished signal: two announcements take three steps.
  if (goOn) ShowNextEvent();
}

void ExploreStateEventsHandler::HandleAreaUpdate(const InStateEvent& event) {
  switch (event.areaUpdateType) {
    case AreaUpdateSubType::SpecialLoot:
      // The signal is fired only where the scene has declared it; elsewhere the event passes
      // without effect and the queue goes on.
      if (signalBus->IsSignalDeclared<SpawnRequestedSignal>())
        signalBus->Fire(SpawnRequestedSignal{exploreStateManager->LastBattleLocation(), event.reward, true});
      return;
    case AreaUpdateSubType::RevealMap:
      if (signalBus->IsSignalDeclared<RevealMapRequestedSignal>()) signalBus->Fire(RevealMapRequestedSignal{});
      return;
    case AreaUpdateSubType::RecruitAppeared:
      if (signalBus->IsSignalDeclared<RequestRecruitCharacterSignal>())
        signalBus->Fire(RequestRecruitCharacterSignal{exploreStateManager->LastBattleLocation(), event.charId});
      return;
    // These kinds change nothing here; they only use up their place in the queue.
    case AreaUpdateSubType::HeroReady:
    case AreaUpdateSubType::EnemyAppeared:
    case AreaUpdateSubType::BossAppeared:
      return;
  }
}

Task<> ExploreStateEventsHandler::ShowStoryDialogs(const InStateEvent& first) {
  const auto stateOf = [](const InStateEvent& event) {
    return StoryDialogState{.charId = event.charId, .text = event.content, .direction = event.dialogDirection};
  };
  std::vector<StoryDialogState> states{stateOf(first)};
  // Story lines that follow each other are joined into one dialog. With two story events and then
  // an announcement, the dialog gets both lines and the announcement stays at the front of the
  // queue.
  while (!eventsQueue.empty() && eventsQueue.front().mainType == MainEventType::StoryDialog) {
    states.push_back(stateOf(eventsQueue.front()));
    eventsQueue.pop_front();
  }
  co_await characterStoryDialog->ShowStoryDialog(std::move(states));
}

void ExploreStateEventsHandler::RemoveHero(const InStateEvent& event) {
  ExploreHeroes::RemoveForGood(*contextPlayerProvider->ContextPlayer(), *playerExploreProgress, event.charId);
}

}  // namespace velmora
