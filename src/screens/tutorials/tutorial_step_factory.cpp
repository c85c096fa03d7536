/*
 * Turns step and condition names from scenario content into objects. An element's tag is parsed
 * into an enum value, the value picks a class, and the new object then binds its settings from the
 * same element; a tag that yields no class fails the binder and adds nothing. The same
 * enum-to-class mapping lets SwitchState and UpdateUnlockConditions replace an object whose type
 * value no longer matches its class.
 */
#include "screens/tutorials/tutorial_step_factory.h"

#include <typeinfo>

#include "core/log/vortisan_logger.h"
#include "engine/templates/binder.h"
#include "screens/tutorials/button_steps.h"
#include "screens/tutorials/ensuring_steps.h"
#include "screens/tutorials/hero_selection_steps.h"
#include "screens/tutorials/interface_steps.h"
#include "screens/tutorials/trial_steps.h"
#include "screens/tutorials/waiting_steps.h"

namespace velmora {

namespace {

// Applied to a polymorphic object, typeid gives its run-time class, so two objects held as
// TutorialStep are told apart by what they really are. The match is exact: a subclass does not
// count as its base.
template <class T>
bool SameClass(const T& a, const T& b) {
  return typeid(a) == typeid(b);
}

}  // namespace

namespace TutorialStepEditor {

Ref<TutorialStep> StepEnumToType(TutorialStepType type) {
  using enum TutorialStepType;
  switch (type) {
    case Empty:
      return MakeRef<TutorialStep>();
    case Button:
      return MakeRef<TutorialButtonStep>();
    case Debug:
      return MakeRef<TutorialDebugStep>();
    case Tag:
      return MakeRef<TutorialTagStep>();
    case DialogButton:
      return MakeRef<TutorialDialogButtonStep>();
    case DialogToggle:
      return MakeRef<TutorialDialogToggle>();
    case Toggle:
      return MakeRef<TutorialToggleStep>();
    case WaitVictoryAnimation:
      return MakeRef<TutorialWaitVictoryAnimationStep>();
    case WaitRankUpAnimation:
      return MakeRef<TutorialWaitRankUpAnimationStep>();
    case TrainingMode:
      return MakeRef<SetTrainingFlagInCharacterCardStep>();
    case WaitBattleEvent:
      return MakeRef<TutorialWaitBattleEventStep>();
    case EnsureHasKey:
      return MakeRef<TutorialTreasuryEnsureHasKeyStep>();
    case WaitPartyReachedStageNode:
      return MakeRef<TutorialWaitPartyReachedStageNodeStep>();
    case WaitForNoPopups:
      return MakeRef<TutorialWaitNoPopupsStep>();
    case WaitForSeconds:
      return MakeRef<TutorialWaitForSecondsStep>();
    case RequestPushPermissions:
      return MakeRef<TutorialRequestPushPermissionsStep>();
    case DialogMask:
      return MakeRef<TutorialDialogMask>();
    case InputBlock:
      return MakeRef<TutorialInputBlock>();
    case WaitForSceneLoaded:
      return MakeRef<TutorialWaitForSceneLoadedStep>();
    case WaitForObject:
      return MakeRef<TutorialWaitForObjectDeactivation>();
    case MultiPartTutorial:
      return MakeRef<MultiPartTutorialStep>();
    case DedOvoCycleInProgress:
      return MakeRef<DedOvoCycleInProgressTutorialStep>();
    case GiveFreeNextRankup:
      return MakeRef<GiveFreeNextRankupTutorialStep>();
    case FocusOnKingdomStructure:
      return MakeRef<TutorialStepFocusOnKingdomStructure>();
    case EnsureHeroSoul:
      return MakeRef<TutorialStepEnsureHasHeroSoul>();
    case EnsureEnergy:
      return MakeRef<TutorialStepEnsureHasEnergy>();
    case ActivateToggleTutorialStep:
      // The using enum above brings in an enumerator with this class's name, which hides the class
      // here; the velmora:: qualifier reaches the class.
      return MakeRef<velmora::ActivateToggleTutorialStep>();
    case SetScrollRectPosition:
      return MakeRef<SetScrollRectPositionStep>();
    case EnsureHasGold:
      return MakeRef<TutorialStepEnsureHasGold>();
    case ToggleAutoExploreOff:
      return MakeRef<TutorialStepToggleAutoExploreOff>();
    case SelectCharacterByXp:
      return MakeRef<SelectCharacterByXpCodeStep>();
    case SelectCharacterById:
      return MakeRef<SelectCharacterByIdTutorialStep>();
    case SelectCharacterByTraining:
      return MakeRef<SelectCharacterByTrainingTutorialStep>();
    case SelectCharacterByRankUp:
      return MakeRef<SelectCharacterByRankUpTutorialStep>();
    case RavezezoSelect:
      return MakeRef<TutorialRavezezoSelect>();
    case RavezezoLevelSelect:
      return MakeRef<TutorialRavezezoLevelSelect>();
  }
  // Reached just for a number outside the enumerators, since each has a case above; callers get an
  // empty Ref and must test it.
  return {};
}

bool SwitchState(const Ref<TutorialStep>& current, Ref<TutorialStep>& next) {
  if (!current) {
    next = MakeRef<TutorialStep>();
    return true;
  }
  // A throwaway step shows which class the type stands for. For example, a TutorialButtonStep
  // whose type was changed to Toggle is compared with a new TutorialToggleStep, differs, and is
  // replaced by it. A type with no class makes nothing, and the current step stays.
  const Ref<TutorialStep> made = StepEnumToType(current->tutorialStepType);
  if (made && !SameClass(*made, *current)) {
    next = made;
    return true;
  }
  next = current;
  return false;
}

void UpdateUnlockConditions(std::vector<Ref<TutorialUnlockCondition>>& conditions) {
  for (Ref<TutorialUnlockCondition>& condition : conditions) {
    if (!condition) {
      condition = MakeRef<TutorialUnlockCondition>();
      continue;
    }
    // A type that names no class leaves its condition as it is.
    const Ref<TutorialUnlockCondition> made = UnlockConditionEnumToType(condition->unlockConditionType);
    if (made && !SameClass(*made, *condition)) condition = made;
  }
}

}  // namespace TutorialStepEditor

namespace {

Ref<TutorialStep> StepFor(engine::Binder& item) {
  const auto type = ParseEnum<TutorialStepType>(item.Tag());
  Ref<TutorialStep> step = type ? TutorialStepEditor::StepEnumToType(*type) : Ref<TutorialStep>();
  if (!step) {
    item.Fail("'" + item.Tag() + "' is no tutorial step");
    return {};
  }
  // Binding waits until the class is chosen, because Bind is virtual and the chosen class decides
  // which attributes are read.
  step->Bind(item);
  return step;
}

// Reads whichever step-named children an element has.
struct StepSink {
  std::vector<Ref<TutorialStep>>* steps;
  void Bind(engine::Binder& b) {
    // Failed elements are left out, so the list holds no empty Refs.
    if (Ref<TutorialStep> step = StepFor(b)) steps->push_back(step);
  }
};

}  // namespace

std::vector<Ref<TutorialStep>> BindSteps(engine::Binder& b, std::string_view name) {
  std::vector<Ref<TutorialStep>> steps;
  b.Each(name, [&steps](engine::Binder& item) {
    if (Ref<TutorialStep> step = StepFor(item)) steps.push_back(step);
  });
  return steps;
}

Ref<TutorialStep> BindOnlyChildStep(engine::Binder& b) {
  std::vector<Ref<TutorialStep>> found;
  StepSink sink{&found};
  // Children are asked for by name, so each step name is tried in turn. With several children,
  // found follows the order of EnumNames rather than that of the content, but more than one is
  // reported as a failure anyway.
  for (const std::string& name : EnumNames<TutorialStepType>()) b(name, sink);
  if (found.size() > 1) b.Fail("A step runs one step on its target, not " + std::to_string(found.size()));
  return found.empty() ? Ref<TutorialStep>() : found.front();
}

Ref<TutorialUnlockCondition> BindUnlockCondition(engine::Binder& b) {
  const auto type = ParseEnum<TutorialUnlockType>(b.Tag());
  Ref<TutorialUnlockCondition> condition = type ? UnlockConditionEnumToType(*type) : Ref<TutorialUnlockCondition>();
  // Two failures end here: a tag that is no enum name, and a value that UnlockConditionEnumToType
  // has no class for.
  if (!condition) {
    b.Fail("'" + b.Tag() + "' is no tutorial unlock condition");
    return {};
  }
  condition->Bind(b);
  return condition;
}

}  // namespace velmora
