/*
 * Runs the tutorials of the loaded scenes one after another. Scenarios register in a list of
 * places, and a walk over that list offers those that start by themselves to a single slot, where
 * hold, completion and unlock conditions are checked. A play that ends is recorded and starts the
 * walk again, so one call can lead through several tutorials. Playing, aborting and holding back
 * share the slot, which can change while a play is awaited; scenarios are therefore kept by weak
 * references.
 */
#include "game/tutorials/tutorial_service.h"

#include <algorithm>

#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/i_game_progress_manager.h"

namespace velmora {

void TutorialService::Initialize() {
  signalBus->Subscribe<KingdomLevelUpgradedSignal>(this, &TutorialService::OnKingdomLevelUpgraded);
}

std::optional<TutorialType> TutorialService::CurrentlyPlayingTutorial() const {
  if (!currentlyPlayingTutorial) return std::nullopt;
  return currentlyPlayingTutorial->GetTutorialType();
}

bool TutorialService::IsAnotherScenarioPlaying(const ITutorialScenario& scenario) const {
  return currentlyPlayingTutorial && currentlyPlayingTutorial.Get() != &scenario;
}

bool TutorialService::TutorialWasPlayed(TutorialType type) { return gameProgressManager->DidCompleteTutorial(type); }

// The slot is not looked at, so a lesson that is playing and not yet recorded can count as waiting
// too.
bool TutorialService::IsTutorialWaiting() {
  return std::ranges::any_of(idToScenario, [this](const std::optional<Registration>& entry) {
    return entry && entry->scenario && entry->scenario->ActivateOnLoad() && !IsHeldBack(entry->type) &&
           !TutorialWasPlayed(entry->type) && entry->scenario->UnlockConditionFulfilled();
  });
}

void TutorialService::SaveTutorialCompleted(TutorialType type) { gameProgressManager->SaveTutorialCompleted(type); }

// Finds the place even when the scenario in it has been destroyed; `FindScenario` gives null for
// that case, and `SubscribeScenario` needs the difference.
std::optional<size_t> TutorialService::PlaceOf(TutorialType type) const {
  for (size_t place = 0; place < idToScenario.size(); ++place) {
    if (idToScenario[place] && idToScenario[place]->type == type) return place;
  }
  return std::nullopt;
}

ITutorialScenario* TutorialService::FindScenario(TutorialType type) const {
  const auto place = PlaceOf(type);
  return place ? idToScenario[*place]->scenario.Get() : nullptr;
}

ITutorialScenario* TutorialService::FindScenarioOrLog(TutorialType type) const {
  ITutorialScenario* scenario = FindScenario(type);
  if (!scenario) VortisanLogger::LogError(Format("Doesn't exist tutorial of type: {0}", ToString(type)));
  return scenario;
}

void TutorialService::SubscribeScenario(TutorialType type, ITutorialScenario& scenario) {
  if (FindScenario(type)) {
    VortisanLogger::LogError(Format("Trying to subscribe tutorial scenario with the same ID: {0}", ToString(type)));
    return;
  }
  // One that was never active is destroyed without unsubscribing.
  if (PlaceOf(type)) UnSubscribeScenario(type);

  const Registration registration{type, &scenario};
  if (freePlaces.empty()) {
    idToScenario.emplace_back(registration);
  } else {
    // The place freed last is taken first, which also decides the turn: after places 0 and 2 are
    // freed in that order, the next newcomer gets 2, the one after it 0, and a third goes to the
    // end. A dead registration cleared just above thus passes its place on to its successor.
    idToScenario[freePlaces.back()] = registration;
    freePlaces.pop_back();
  }
}

void TutorialService::UnSubscribeScenario(TutorialType type) {
  const auto place = PlaceOf(type);
  if (!place) {
    VortisanLogger::LogError(Format("Trying to unsubscribe tutorial scenario with unknown ID: {0}", ToString(type)));
    return;
  }
  // The place is emptied, not erased, so that the numbers in `freePlaces` stay right.
  idToScenario[*place].reset();
  freePlaces.push_back(*place);
}

bool TutorialService::AreTutorialUnlockConditionsFulfilled(TutorialType type) {
  ITutorialScenario* scenario = FindScenarioOrLog(type);
  return scenario && scenario->UnlockConditionFulfilled();
}

void TutorialService::AddTutorialSteps(TutorialType type, ITutorialScenario::Steps steps, bool clear,
                                       int32_t insertIndex) {
  if (ITutorialScenario* scenario = FindScenario(type)) return scenario->AddSteps(std::move(steps), clear, insertIndex);
  VortisanLogger::LogError(
      Format("Trying to add tutorial steps for a tutorial of an unknown type: {0}", ToString(type)));
}

// Takes the slot for a scenario without playing it. Ignoring the unlock conditions also lets a
// completed tutorial play again, but does not get past a hold. Another scenario in the slot is
// replaced, not stopped; it plays on and stays in `inPlay`.
bool TutorialService::SetCurrentTutorial(TutorialType type, bool ignoreUnlockConditions) {
  ITutorialScenario* scenario = FindScenarioOrLog(type);
  if (!scenario) return false;
  // A scenario plays once at a time: a second request while it plays would run its steps twice over one mask, also
  // when a newer tutorial has taken the slot from it meanwhile.
  if (currentlyPlayingTutorial.Get() == scenario || IsInPlay(*scenario)) return false;
  if (IsHeldBack(type)) return false;
  if (!ignoreUnlockConditions && (TutorialWasPlayed(type) || !scenario->UnlockConditionFulfilled())) return false;
  currentlyPlayingTutorial = scenario;
  return true;
}

Task<bool> TutorialService::TryPlayTutorial(TutorialType type, bool ignoreUnlockConditions) {
  if (!SetCurrentTutorial(type, ignoreUnlockConditions)) co_return false;
  co_return co_await PlayCurrentTutorial();
}

Task<bool> TutorialService::PlayCurrentTutorial() {
  const Weak<ITutorialScenario> scenario = currentlyPlayingTutorial;
  if (!scenario) co_return false;
  const TutorialType type = scenario->GetTutorialType();
  ErrorReportWrapper::Breadcrumb(Format("Playing Tutorial: {0}", ToString(type)));
  inPlay.push_back(scenario);
  bool wasPutBack = false;
  {
    // Runs on every way out of this block, including the rethrow, and before the walk below, which
    // would otherwise find the scenario still in play. The pointer is only compared, so it may
    // outlive the scenario.
    const ScopeGuard over([this, played = scenario.Get()] {
      std::erase_if(inPlay, [played](const Weak<ITutorialScenario>& each) { return !each || each.Get() == played; });
    });
    try {
      co_await scenario->PlayScenario();
    } catch (const std::exception& failure) {
      const bool wasStopped = dynamic_cast<const TaskCancelled*>(&failure) != nullptr;
      // The player left the scene; the tutorial is offered again with it.
      if (!scenario && wasStopped) throw;
      // Only a cancelled play looks for its mark in `putBack`; any other failure is logged and,
      // further down, recorded as completed.
      wasPutBack = wasStopped && std::erase_if(putBack, [played = scenario.Get()](const Weak<ITutorialScenario>& each) {
                                   return !each || each.Get() == played;
                                 }) > 0;
      if (!wasPutBack) {
        VortisanLogger::LogReportedError(
            Format("Could not complete tutorial {0} due to {1} stack trace: {2}", ToString(type), failure.what(), ""));
      }
      UndoSettingsOf(scenario);
    }
  }
  // Held back before it showed anything: as if it had not been asked for, so that the walk goes on to the next.
  if (wasPutBack) co_return false;
  // Reached after a failure too, so the walk does not offer a failed tutorial again.
  SaveTutorialCompleted(type);
  // A newer tutorial may have taken the slot meanwhile and must keep it.
  if (currentlyPlayingTutorial == scenario) currentlyPlayingTutorial.Reset();
  co_await TryPlayAllTutorials();
  co_return true;
}

Task<> TutorialService::TryPlayAllTutorials() {
  // Walks over a copy, since scenarios may subscribe or leave while a play is awaited; those
  // destroyed meanwhile read as null through their weak references.
  for (const std::optional<Registration>& entry : std::vector(idToScenario)) {
    if (!entry || !entry->scenario || !entry->scenario->ActivateOnLoad()) continue;
    // The end of an overlapping play must not start the current scenario a second time.
    if (entry->scenario == currentlyPlayingTutorial) break;
    // False means not startable or put back, so the next one gets its turn. After true the walk
    // ends, because the play has already run its own walk when it finished.
    if (co_await TryPlayTutorial(entry->type, false)) break;
  }
}

void TutorialService::AbortTutorial() {
  const Weak<ITutorialScenario> scenario = currentlyPlayingTutorial;
  if (!scenario) return;
  const TutorialType type = scenario->GetTutorialType();
  ErrorReportWrapper::Breadcrumb(Format("Aborting tutorial {0}, also marking it as done", ToString(type)));
  SaveTutorialCompleted(type);
  // The slot is freed and the settings undone first: the scenario's play may end, and the walk go on to the next
  // tutorial, within its abort.
  currentlyPlayingTutorial.Reset();
  UndoSettingsOf(scenario);
  scenario->AbortScenario();
}

void TutorialService::HoldBack(TutorialType type, bool isHeld) {
  // Dropping the type first keeps it in the list at most once, however often it is held. Lifting a
  // hold starts nothing by itself.
  std::erase(heldBack, type);
  if (!isHeld) return;
  heldBack.push_back(type);
  const Weak<ITutorialScenario> scenario = currentlyPlayingTutorial;
  if (!scenario || scenario->GetTutorialType() != type) return;
  // The slot is freed first: the stopped play may end, and the walk go on to the next lesson, within the call.
  putBack.push_back(scenario);
  currentlyPlayingTutorial.Reset();
  if (!scenario->TryPutBack()) {
    // The scenario refused, so its play goes on: the mark is withdrawn and the slot given back.
    // The type stays held, which blocks its next start.
    putBack.pop_back();
    currentlyPlayingTutorial = scenario;
    return;
  }
  ErrorReportWrapper::Breadcrumb(Format("Holding back tutorial {0}, not marking it as done", ToString(type)));
}

bool TutorialService::IsInPlay(const ITutorialScenario& scenario) const {
  return std::ranges::any_of(inPlay,
                             [&scenario](const Weak<ITutorialScenario>& each) { return each.Get() == &scenario; });
}

void TutorialService::UndoSettingsOf(const Weak<ITutorialScenario>& scenario) {
  // Cleared even when the scenario is gone, or `IsTutorialPlaying` could stay true with an empty
  // slot.
  isWaitingForNextTutorial = false;
  if (scenario) scenario->UndoSettings();
}

}  // namespace velmora
