#include "screens/tutorials/tutorial_scenario.h"

#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/templates/binder.h"
#include "game/progress/progress_signals.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_scene_navigation_service.h"
#include "game/tutorials/tutorial_service.h"
#include "screens/tutorials/button_steps.h"
#include "screens/tutorials/input_mask.h"
#include "screens/tutorials/tutorial_step_factory.h"
#include "screens/ui/motion/event_system_util.h"

namespace velmora {

void TutorialScenario::Bind(engine::Binder& b) {
  b("tutorialType", tutorialType);
  b("handScale", handScaleFactor);
  b("activateOnLoad", activateOnLoad);
  b("activateOnEnable", activateOnEnable);
  unlockConditions.clear();
  b.Each("unlockConditions", [this](engine::Binder& item) {
    if (Ref<TutorialUnlockCondition> condition = BindUnlockCondition(item)) unlockConditions.push_back(condition);
  });
  preparationSteps = BindSteps(b, "preparationSteps");
  tutorialSteps = BindSteps(b, "tutorialSteps");
  // What was read is kept to the classes that its types name, as the scenario editor keeps it.
  TutorialStepEditor::UpdateUnlockConditions(unlockConditions);
  for (Steps* steps : {&preparationSteps, &tutorialSteps}) {
    for (Ref<TutorialStep>& step : *steps) TutorialStepEditor::SwitchState(Ref<TutorialStep>(step), step);
  }
}

void TutorialScenario::OnInjected() { tutorialService->SubscribeScenario(tutorialType, *this); }

void TutorialScenario::OnCreated() {
  UntilDestroyed().Subscribe<StageCompletedSignal>(*signalBus, &TutorialScenario::OnStageCompletedSignal);
}

void TutorialScenario::OnStarted() {
  if (!activateOnLoad) return;
  // Two lessons of one scene that come together play one after the other, as they would both look for the same
  // controls: the walk that follows the one playing offers this one.
  const auto* playing = dynamic_cast<const TutorialScenario*>(tutorialService->CurrentScenario().Get());
  if (playing && playing != this && &playing->GetScene() == &GetScene()) return;
  tutorialService->TryPlayTutorial(tutorialType, false);
}

void TutorialScenario::OnEnabled() {
  if (activateOnEnable) tutorialService->TryPlayTutorial(tutorialType, false);
}

void TutorialScenario::OnDestroyed() {
  // A copy of the scenario that was refused, or replaced after its object went unused, leaves the registration alone.
  if (tutorialService->Holds(tutorialType, *this)) tutorialService->UnSubscribeScenario(tutorialType);
}

void TutorialScenario::OnStageCompletedSignal(const StageCompletedSignal& /*signal*/) { wasStageCompleted = true; }

bool TutorialScenario::UnlockConditionFulfilled() {
  for (const Ref<TutorialUnlockCondition>& condition : unlockConditions) {
    condition->Initialize(GetScene().GetContainer());
    if (!condition->IsUnlocked()) return false;
  }
  return true;
}

void TutorialScenario::AddSteps(Steps newSteps, bool clear, int32_t insertIndex) {
  if (clear) {
    tutorialSteps = std::move(newSteps);
    return;
  }
  if (insertIndex == APPEND) {
    tutorialSteps.insert(tutorialSteps.end(), newSteps.begin(), newSteps.end());
    return;
  }
  if (insertIndex < 0 || static_cast<size_t>(insertIndex) > tutorialSteps.size()) {
    throw std::out_of_range(Format("No step {0} in a tutorial of {1} steps", insertIndex, tutorialSteps.size()));
  }
  tutorialSteps.insert(tutorialSteps.begin() + insertIndex, newSteps.begin(), newSteps.end());
}

Task<> TutorialScenario::PlayScenario() {
  hasShownMask = false;
  play = Play();
  return play;
}

Task<> TutorialScenario::Play() {
  try {
    co_await PlayPreparationSteps();
  } catch (const TaskCancelled&) {
    // A skip stops the step that was running where it stood.
    if (!wasTutorialCanceled) throw;
  }
  if (wasTutorialCanceled) {
    co_await maskUnloading;
    co_return;
  }
  if (tutorialService->TutorialWasPlayed(tutorialType)) co_return;
  std::string failure;
  try {
    co_await PlayMainSteps();
    if (!wasTutorialCanceled) {
      // The last step is done: so is the lesson, even when that step took the player to another scene, which ends
      // this play while the mask goes.
      tutorialService->SaveTutorialCompleted(tutorialType);
      co_await TryUnloadScene();
    }
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (wasTutorialCanceled) {
    // Skipped: the step that was running has ended without its control, and the mask that the skip sent away is
    // gone before the next lesson may load its own.
    co_await maskUnloading;
    co_return;
  }
  if (failure.empty()) co_return;
  VortisanLogger::LogReportedError(
      Format("Could not complete tutorial {0} due to {1} stack trace: {2}", ToString(tutorialType), failure, ""));
  tutorialService->SetIsWaitingForNextTutorial(false);
  co_await TryUnloadScene();
}

Task<> TutorialScenario::PlayPreparationSteps() {
  for (size_t i = 0; i < preparationSteps.size(); ++i) {
    const Ref<TutorialStep> step = preparationSteps[i];
    currentStep = step;
    step->shouldAddCancellationToken = false;
    step->parentScenario = this;
    step->wasStageCompleted = wasStageCompleted;
    co_await step->Initialize(GetScene().GetContainer());
    co_await step->Execute();
    if (step->StepType() == TutorialStepType::WaitForSeconds && tutorialService->TutorialWasPlayed(tutorialType)) {
      break;
    }
  }
}

Task<> TutorialScenario::PlayMainSteps() {
  const std::string name = ToString(tutorialType);
  for (size_t i = 0; !wasTutorialCanceled && i < tutorialSteps.size(); ++i) {
    if (i == 0) analyticsManager->ReportTutorialStart(name);
    const Ref<TutorialStep> step = tutorialSteps[i];
    currentStep = step;
    step->parentScenario = this;
    const Task<> initialized = step->Initialize(GetScene().GetContainer());
    co_await WhenAny({initialized, step->abortStepCancellation.GetTask()});
    // A skip while the step was getting ready shows and runs nothing more.
    if (wasTutorialCanceled) co_return;
    hasShownMask = true;
    co_await SetTutorialItems(step->itemsData);
    if (wasTutorialCanceled) co_return;
    co_await step->Execute();
    if (wasTutorialCanceled) co_return;
    analyticsManager->ReportTutorialStepComplete(name, static_cast<int32_t>(i), tutorialSteps.size() == i + 1, false);
  }
}

Task<> TutorialScenario::RefreshTutorialItems() {
  if (wasTutorialCanceled || !currentStep) co_return;
  co_await SetTutorialItems(currentStep->itemsData);
}

Task<> TutorialScenario::SetTutorialItems(TutorialsItemData items) {
  const Weak<Container> maskContainer = co_await TryLoadMaskScene();
  if (!inputMask && maskContainer) {
    inputMask = GetEngine().Scenes().FindFirst<InputMask>(engine::Search::IncludeInactive);
  }
  if (!inputMask) throw std::runtime_error("The tutorial mask is missing");
  inputMask->PlaceMaskCamera();
  items.HandScale = handScaleFactor;
  // In a window, what the step shows is made at the frames before it shows, rather than holding the screen while it
  // is made at the frame that shows it: its pictures on other cores, then its words, each at a frame of its own.
  if (inputMask->Foresee(items, false)) {
    co_await NextFrame();
    if (wasTutorialCanceled || !inputMask) co_return;
    inputMask->Foresee(items, true);
    co_await NextFrame();
  }
  co_await WaitForEndOfFrame();
  // The player may have skipped while the frame ended.
  if (wasTutorialCanceled || !inputMask) co_return;
  inputMask->SetTutorialItems(std::move(items));
}

Task<Weak<Container>> TutorialScenario::TryLoadMaskScene() {
  if (sceneNavigationService->IsLoadingInProgress(MASK_SCENE_ID)) {
    co_await WaitUntil([this] { return sceneNavigationService->IsSceneLoaded(MASK_SCENE_ID); });
  }
  if (sceneNavigationService->IsSceneLoaded(MASK_SCENE_ID)) {
    co_return sceneNavigationService->GetLoadedSceneContainer(MASK_SCENE_ID);
  }
  const LoadSceneResult result = co_await sceneNavigationService->LoadScene(
      {.sceneId = MASK_SCENE_ID, .loadMode = LoadMode::Additive, .loadingScreenMode = LoadingScreenMode::None});
  if (!result.IsOk()) {
    VortisanLogger::LogReportedError("Unexpected error occurred in TutorialScenario, result is not OK!");
    co_return Weak<Container>();
  }
  co_return result.Value();
}

Task<> TutorialScenario::TryUnloadScene() {
  if (sceneNavigationService->IsSceneLoaded(MASK_SCENE_ID)) co_await sceneNavigationService->UnloadScene(MASK_SCENE_ID);
}

int32_t TutorialScenario::PositionOf(const Ref<TutorialStep>& step) const {
  for (size_t i = 0; i < tutorialSteps.size(); ++i) {
    if (tutorialSteps[i] == step) return static_cast<int32_t>(i);
  }
  return -1;
}

void TutorialScenario::AbortScenario() {
  wasTutorialCanceled = true;
  // Another scenario may already hold the mask.
  if (!tutorialService->IsAnotherScenarioPlaying(*this)) maskUnloading = TryUnloadScene();
  const int32_t position = PositionOf(currentStep);
  analyticsManager->ReportTutorialStepComplete(ToString(tutorialType), position,
                                               static_cast<int32_t>(tutorialSteps.size()) == position + 1, true);
  // The step that was running ends now, its listeners gone, rather than on a use of its control that may never come
  // while the next lesson of the scene waits behind it.
  if (currentStep && play.IsRunning()) currentStep->Stop();
}

bool TutorialScenario::TryPutBack() {
  if (hasShownMask || play.IsDone()) return false;
  play.Stop();
  // The steps' own waits end too: a tag step takes back its request for the tag, so that the next play may ask again.
  for (const Steps* steps : {&preparationSteps, &tutorialSteps}) {
    for (const Ref<TutorialStep>& step : *steps) {
      step->StopTasks();
      if (const auto* tag = dynamic_cast<const TutorialTagStep*>(step.Get()); tag && tag->dynamicStep) {
        tag->dynamicStep->StopTasks();
      }
    }
  }
  return true;
}

void TutorialScenario::CountInputBlock(bool blocked) {
  inputBlocksLeft = std::max(0, inputBlocksLeft + (blocked ? 1 : -1));
}

void TutorialScenario::UndoSettings() {
  for (; inputBlocksLeft > 0; --inputBlocksLeft) eventSystem->SetEnabled(true);
  if (trainingModeLeftOn) {
    trainingModeLeftOn = false;
    UndoTrainingMode(GetScene().GetContainer());
  }
}

}  // namespace velmora
