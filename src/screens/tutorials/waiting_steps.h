#pragma once

#include <optional>
#include <string>

#include "game/rewards/presentation/victory_animation_type.h"
#include "screens/tutorials/tutorial_step.h"

namespace velmora::engine {
class SceneManager;
}

namespace velmora {

class IBattleDialog;
class IDedOvoStatsService;
class IInternetConnectionManager;
class IProjectContextSignalBus;
class IScreensStackManager;
class ISceneContextSignalBus;
class ISceneNavigationService;
class IVictoryAnimationManagerProvider;
struct PartyArrivedAtBreadcrumbNodeSignal;
struct PartyArrivedAtStageNodeSignal;
struct RankUpAnimationCompletedSignal;
struct VictoryAnimationCompletedSignal;

// The waiting steps listen on the scene's bus. Their subscriptions end with them, and none is touched as a step goes:
// when its scene is torn down, the bus is gone before the lessons' objects are.

// Ends once the victory presentation of its type has played and left the screen.
class TutorialWaitVictoryAnimationStep : public TutorialStep {
 public:
  TutorialWaitVictoryAnimationStep() : TutorialStep(TutorialStepType::WaitVictoryAnimation) {}
  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;
  Task<> Execute() override;
  void Dispose() override;

  VictoryAnimationType victoryAnimationType = VictoryAnimationType::StageCompleted;

 private:
  bool WaitsForNothing() const;
  void OnVictoryAnimationCompleted(const VictoryAnimationCompletedSignal& signal);
  Task<> FinishOnceHidden(TaskCompletionSource<> promise);
  bool IsPresentationShown() const;

  ISceneContextSignalBus* signalBus = nullptr;
  IVictoryAnimationManagerProvider* victoryAnimations = nullptr;
  // Made when subscribing, so that a signal before `Execute` still ends the step.
  std::optional<TaskCompletionSource<>> victoryAnimationFinishPromise;
  Task<> hiding;
};

class TutorialWaitRankUpAnimationStep : public TutorialStep {
 public:
  TutorialWaitRankUpAnimationStep() : TutorialStep(TutorialStepType::WaitRankUpAnimation) {}
  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;
  Task<> Execute() override;
  void Dispose() override;

  bool transparentMask = true;

 private:
  void OnRankUpAnimationCompleted(const RankUpAnimationCompletedSignal& signal);

  IProjectContextSignalBus* signalBus = nullptr;
  std::optional<TaskCompletionSource<>> animationPromise;
};

// Waits in its initialisation until the pre-battle dialog stands ready.
class TutorialWaitBattleEventStep : public TutorialStep {
 public:
  TutorialWaitBattleEventStep() : TutorialStep(TutorialStepType::WaitBattleEvent) {}
  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;

  Weak<IBattleDialog> battleEvent;
  bool shouldWaitForQuickBattle = false;
};

class TutorialWaitPartyReachedStageNodeStep : public TutorialStep {
 public:
  TutorialWaitPartyReachedStageNodeStep() : TutorialStep(TutorialStepType::WaitPartyReachedStageNode) {}
  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;
  Task<> Execute() override;
  void Dispose() override;

  bool isBreadcrumbNode = false;

 private:
  void OnArrivedAtStageNode(const PartyArrivedAtStageNodeSignal& signal);
  void OnArrivedAtBreadcrumbNode(const PartyArrivedAtBreadcrumbNodeSignal& signal);
  void Arrived();
  // Whether the episode map's party stands still on a node of the awaited kind, its walk over.
  bool PartyStandsAtItsNode() const;

  ISceneContextSignalBus* signalBus = nullptr;
  engine::SceneManager* scenes = nullptr;
  std::optional<TaskCompletionSource<>> partyArrivedAtStageNodePromise;
};

class TutorialWaitNoPopupsStep : public TutorialStep {
 public:
  TutorialWaitNoPopupsStep() : TutorialStep(TutorialStepType::WaitForNoPopups) {}
  Task<> Initialize(Container& container) override;
};

class TutorialWaitForSecondsStep : public TutorialStep {
 public:
  TutorialWaitForSecondsStep() : TutorialStep(TutorialStepType::WaitForSeconds) {}
  void Bind(engine::Binder& b) override;
  Task<> Execute() override;

  double secondsToWait = 0;
};

class TutorialWaitForSceneLoadedStep : public TutorialStep {
 public:
  TutorialWaitForSceneLoadedStep() : TutorialStep(TutorialStepType::WaitForSceneLoaded) {}
  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;
  Task<> Execute() override;

  std::string sceneName;

 private:
  ISceneNavigationService* navigation = nullptr;
};

// Ends when the watched object's own active flag is `shouldBeActive`; fails when the object goes.
class TutorialWaitForObjectDeactivation : public TutorialStep {
 public:
  TutorialWaitForObjectDeactivation() : TutorialStep(TutorialStepType::WaitForObject) {}
  void Bind(engine::Binder& b) override;
  Task<> Execute() override;
  Weak<engine::SceneObject> TaggedObject() const override { return objectToWaitFor; }
  void SetTaggedObject(Weak<engine::SceneObject> object) override { objectToWaitFor = std::move(object); }

  Weak<engine::SceneObject> objectToWaitFor;
  bool shouldBeActive = false;
};

// Ends once an arena cycle of attack and defence is running, asking the server when none is known.
class DedOvoCycleInProgressTutorialStep : public TutorialStep {
 public:
  DedOvoCycleInProgressTutorialStep() : TutorialStep(TutorialStepType::DedOvoCycleInProgress) {}
  Task<> Initialize(Container& container) override;
  Task<> Execute() override;

 private:
  IDedOvoStatsService* stats = nullptr;
  IInternetConnectionManager* connection = nullptr;
};

}  // namespace velmora
