/*
 * Adds steps to the trials' tutorial for buttons that can be found only once their list is there.
 * Both steps poll TryHook through WaitUntil; once it has the button, it gives it to the step's own
 * `buttonStep`, adds that to the tutorial, and the wait ends.
 */
#include "screens/tutorials/trial_steps.h"

#include "core/async/waits.h"
#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "engine/controls/button.h"
#include "engine/scene/scene_manager.h"
#include "engine/templates/binder.h"
#include "game/events/trials/ravezezo_definition_model.h"
#include "game/tutorials/tutorial_service.h"
#include "screens/tutorials/tutorial_step_factory.h"
#include "screens/ui/tags/trials_lesson_targets.h"

namespace velmora {

namespace {

void BindButtonStep(engine::Binder& b, TutorialDialogButtonStep& step) {
  // Through the base, access is checked against TutorialStep, while virtual dispatch still runs
  // the button step's own Bind.
  TutorialStep* holder = &step;
  holder->Bind(b);
}

}  // namespace

void TutorialRavezezoSelect::Bind(engine::Binder& b) {
  b("tomeClass", tomeClass);
  BindButtonStep(b, *buttonStep);
}

Task<> TutorialRavezezoSelect::Initialize(Container& scenarioContainer) {
  co_await TutorialStep::Initialize(scenarioContainer);
  tutorialService = &scenarioContainer.Resolve<TutorialService>();
  // Kept for the polling in TryHook, so the container has to outlive the wait.
  container = &scenarioContainer;
}

Task<> TutorialRavezezoSelect::Execute() {
  co_await WaitUntil([this] { return TryHook(); });
}

bool TutorialRavezezoSelect::TryHook() {
  const auto list = container->Resolve<engine::SceneManager>().FindFirst<ITrialsListLessonTargets>();
  if (!list) return false;
  const std::optional<Weak<engine::Button>> enter = list->EnterButtonOf(tomeClass);
  // No value means another try at the next poll; a value ends the wait, even if the weak button in
  // it is empty.
  if (!enter) return false;
  buttonStep->SetButton(*enter);
  buttonStep->Initialize(*container);
  // Nothing is cleared, and index 2 moves later steps back: A, B, C become A, B, new, C.
  tutorialService->AddTutorialSteps(TutorialType::Ravezezo, {buttonStep}, false, INSERT_AT);
  return true;
}

void TutorialRavezezoLevelSelect::Bind(engine::Binder& b) { BindButtonStep(b, *buttonStep); }

Task<> TutorialRavezezoLevelSelect::Initialize(Container& scenarioContainer) {
  co_await TutorialStep::Initialize(scenarioContainer);
  tutorialService = &scenarioContainer.Resolve<TutorialService>();
  container = &scenarioContainer;
}

Task<> TutorialRavezezoLevelSelect::Execute() {
  co_await WaitUntil([this] { return TryHook(); });
}

bool TutorialRavezezoLevelSelect::TryHook() {
  const auto list = container->Resolve<engine::SceneManager>().FindFirst<ITrialLevelsLessonTargets>();
  if (!list) return false;
  const std::optional<Weak<engine::SceneObject>> first = list->FirstLevelBattleButton();
  if (!first) {
    VortisanLogger::LogMessage("The trial's levels are not listed yet");
    return false;
  }
  const Weak<engine::SceneObject>& battle = *first;
  buttonStep->SetButton(battle ? battle->Get<engine::Button>() : Weak<engine::Button>());
  buttonStep->Initialize(*container);
  // The scenario reads its step count anew at each turn, so a step appended during play is still
  // reached.
  tutorialService->AddTutorialSteps(TutorialType::Ravezezo, {buttonStep}, false, ITutorialScenario::APPEND);
  return true;
}

}  // namespace velmora
