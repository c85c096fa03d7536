#pragma once

#include <algorithm>
#include <vector>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"
#include "core/ownership/weak.h"
#include "game/tutorials/i_tutorial_scenario.h"
#include "game/tutorials/i_tutorial_service.h"

namespace velmora {

class IGameProgressManager;
class IProjectContextSignalBus;

// Knows the scenarios of the loaded scenes, plays them, and records each as completed whether it ended well, failed or
// was skipped.
class TutorialService : public ITutorialService, public IInitializable, public Tracked {
 public:
  void Initialize() override;

  bool IsTutorialPlaying() const override { return currentlyPlayingTutorial || isWaitingForNextTutorial; }
  std::optional<TutorialType> CurrentlyPlayingTutorial() const override;
  // The scenario in the slot, or none once its scene has gone.
  Weak<ITutorialScenario> CurrentScenario() const { return currentlyPlayingTutorial; }
  void SetIsWaitingForNextTutorial(bool isWaiting) override { isWaitingForNextTutorial = isWaiting; }
  Task<bool> TryPlayTutorial(TutorialType type, bool ignoreUnlockConditions = false) override;
  void SubscribeScenario(TutorialType type, ITutorialScenario& scenario) override;
  void UnSubscribeScenario(TutorialType type) override;
  bool TutorialWasPlayed(TutorialType type) override;
  bool IsAnotherScenarioPlaying(const ITutorialScenario& scenario) const override;
  // Whether this very scenario is the one registered under the type.
  bool Holds(TutorialType type, const ITutorialScenario& scenario) const { return FindScenario(type) == &scenario; }
  // Whether a lesson of a loaded scene would start by itself now: unlocked, not yet played and not held back.
  bool IsTutorialWaiting();
  // Whether a loaded scene has the scenario of the type.
  bool HasScenario(TutorialType type) const { return FindScenario(type) != nullptr; }

  bool AreTutorialUnlockConditionsFulfilled(TutorialType type);
  void AddTutorialSteps(TutorialType type, ITutorialScenario::Steps steps, bool clear = false,
                        int32_t insertIndex = ITutorialScenario::APPEND);
  void AbortTutorial();
  // A screen that cannot show the lesson of `type` holds it back: it does not start, and a play of it that has shown
  // nothing yet is let go unrecorded, to start again from its first step once the hold is lifted.
  void HoldBack(TutorialType type, bool isHeld);
  bool IsHeldBack(TutorialType type) const { return std::ranges::find(heldBack, type) != heldBack.end(); }
  void SaveTutorialCompleted(TutorialType type);
  // Plays the first scenario that starts by itself and is unlocked.
  Task<> TryPlayAllTutorials();

  // The two halves of `TryPlayTutorial`.
  bool SetCurrentTutorial(TutorialType type, bool ignoreUnlockConditions);

 private:
  struct Registration {
    TutorialType type;
    Weak<ITutorialScenario> scenario;
  };

  void OnKingdomLevelUpgraded() { TryPlayAllTutorials(); }
  std::optional<size_t> PlaceOf(TutorialType type) const;
  ITutorialScenario* FindScenario(TutorialType type) const;
  ITutorialScenario* FindScenarioOrLog(TutorialType type) const;
  void UndoSettingsOf(const Weak<ITutorialScenario>& scenario);
  bool IsInPlay(const ITutorialScenario& scenario) const;
  // Plays the current scenario and records it; false when it was put back instead.
  Task<bool> PlayCurrentTutorial();

  Inject<IGameProgressManager> gameProgressManager;
  Inject<IProjectContextSignalBus> signalBus;

  // In the order in which scenarios get their turn. A new one takes the place that was freed last.
  std::vector<std::optional<Registration>> idToScenario;
  std::vector<size_t> freePlaces;
  Weak<ITutorialScenario> currentlyPlayingTutorial;
  // The scenarios whose steps are playing, the current one or older ones that a newer request took the slot from.
  std::vector<Weak<ITutorialScenario>> inPlay;
  bool isWaitingForNextTutorial = false;
  std::vector<TutorialType> heldBack;
  // Scenarios whose play was stopped by a hold and has not ended yet.
  std::vector<Weak<ITutorialScenario>> putBack;
};

}  // namespace velmora
