#pragma once

#include <string>
#include <vector>

#include "core/di/inject.h"
#include "engine/scene/component.h"
#include "game/tutorials/i_tutorial_scenario.h"
#include "screens/tutorials/tutorial_step.h"
#include "screens/tutorials/tutorial_unlock_conditions.h"

namespace velmora {

class IAnalyticsManager;
class IEventSystemUtil;
class IProjectContextSignalBus;
class ISceneNavigationService;
class TutorialService;
class InputMask;
struct StageCompletedSignal;

// One tutorial as scene content: its unlock conditions, the steps that prepare it without a mask, and the main steps
// played one after another over the input mask.
class TutorialScenario : public engine::Component, public ITutorialScenario {
 public:
  static constexpr char MASK_SCENE_ID[] = "MaskScene";

  void Bind(engine::Binder& b) override;

  TutorialType GetTutorialType() const override { return tutorialType; }
  bool ActivateOnLoad() const override { return activateOnLoad; }
  bool UnlockConditionFulfilled() override;
  void AddSteps(Steps newSteps, bool clear, int32_t insertIndex) override;
  Task<> PlayScenario() override;
  void AbortScenario() override;
  bool TryPutBack() override;
  void UndoSettings() override;

  // Shows the current step's item data again, after the step changed it.
  Task<> RefreshTutorialItems();

  const Steps& TutorialSteps() const { return tutorialSteps; }
  Ref<TutorialStep> CurrentStep() const { return currentStep; }
  Weak<InputMask> Mask() const { return inputMask; }

  // Input blocks and the training mode that steps left on, for `UndoSettings`.
  void CountInputBlock(bool blocked);
  void NoteTrainingMode(bool isOn) { trainingModeLeftOn = isOn; }

 protected:
  void OnInjected() override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  Task<> Play();
  Task<> PlayPreparationSteps();
  Task<> PlayMainSteps();
  Task<> SetTutorialItems(TutorialsItemData items);
  Task<Weak<Container>> TryLoadMaskScene();
  Task<> TryUnloadScene();
  void OnStageCompletedSignal(const StageCompletedSignal& signal);
  int32_t PositionOf(const Ref<TutorialStep>& step) const;

  std::vector<Ref<TutorialUnlockCondition>> unlockConditions;
  Steps preparationSteps;
  Steps tutorialSteps;
  TutorialType tutorialType = TutorialType::XP;
  float handScaleFactor = 1;
  bool activateOnLoad = false;
  bool activateOnEnable = false;

  Ref<TutorialStep> currentStep;
  Task<> play;
  bool hasShownMask = false;
  Weak<InputMask> inputMask;
  // The mask's unload that a skip started.
  Task<> maskUnloading;
  bool wasStageCompleted = false;
  bool wasTutorialCanceled = false;
  int32_t inputBlocksLeft = 0;
  bool trainingModeLeftOn = false;

  Inject<TutorialService> tutorialService;
  Inject<ISceneNavigationService> sceneNavigationService;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<IProjectContextSignalBus> signalBus;
  Inject<IEventSystemUtil> eventSystem;
};

}  // namespace velmora
