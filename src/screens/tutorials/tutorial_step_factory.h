#pragma once

#include <string_view>
#include <vector>

#include "core/ownership/ref.h"
#include "screens/tutorials/tutorial_step.h"
#include "screens/tutorials/tutorial_unlock_conditions.h"

namespace velmora {

class Container;

// Makes steps of a type, and reads them from scenario content, where an element's tag names
// its type: <DialogButton .../>, <KingdomLevel .../>.
namespace TutorialStepEditor {

Ref<TutorialStep> StepEnumToType(TutorialStepType type);
// Keeps a step the class that its type names: `next` becomes a fresh step of that class (the old settings are
// dropped) and the result is true, or `next` is `current` itself and the result false. No step at all becomes an
// empty one.
bool SwitchState(const Ref<TutorialStep>& current, Ref<TutorialStep>& next);
// Likewise for conditions: an absent one becomes an empty condition, and one of another class than its type names a
// fresh condition of that class.
void UpdateUnlockConditions(std::vector<Ref<TutorialUnlockCondition>>& conditions);

}  // namespace TutorialStepEditor

// The children of the element <name>, each a step, in order.
std::vector<Ref<TutorialStep>> BindSteps(engine::Binder& b, std::string_view name);
// The one step among the children of the element being read, if any.
Ref<TutorialStep> BindOnlyChildStep(engine::Binder& b);
// The element being read, as a condition.
Ref<TutorialUnlockCondition> BindUnlockCondition(engine::Binder& b);

// Takes the hero card's free-gold training back.
void UndoTrainingMode(Container& container);

}  // namespace velmora
