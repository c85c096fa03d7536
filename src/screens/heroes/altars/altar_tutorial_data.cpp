/*
 * Ties a tutorial's tag and step to one grid cell, and names the tag ids and steps to the binder.
 * AddTutorialTag hands an id and a step to the cell's tag child and points the step at the cell's
 * button; RemoveTutorialTag switches that child off again.
 */
#include "screens/heroes/altars/altar_tutorial_data.h"

#include "engine/controls/button.h"
#include "engine/scene/scene_object.h"
#include "engine/templates/binder.h"

namespace velmora {

namespace {

constexpr char TAG_OBJECT[] = "tutorialTag";

// A step written as an element of its own, with the button step's settings and the advisor's lines.
struct StepElement {
  ITagButtonStep* step;
  void Bind(engine::Binder& b) { step->Bind(b); }
};

Weak<TutorialTag> TagOf(const engine::SceneObject& cell) {
  const Weak<engine::SceneObject> holder = cell.Find(TAG_OBJECT);
  return holder ? holder->Get<TutorialTag>() : Weak<TutorialTag>();
}

}  // namespace

void RankUpAltarTutorialData::Bind(engine::Binder& b) {
  b("targetSelectTagId", targetSelectTagId);
  StepElement target{targetSelectStep.Get()};
  b("targetSelectStep", target);
}

void AscensionTutorialData::Bind(engine::Binder& b) {
  b("targetSelectTagId", targetSelectTagId);
  StepElement target{targetSelectStep.Get()};
  b("targetSelectStep", target);
  b("heroSoulTagId", heroSoulTagId);
  StepElement soul{heroSoulStep.Get()};
  b("heroSoulStep", soul);
}

void AddTutorialTag(engine::SceneObject& cell, const TagID& tagId, const Ref<ITagButtonStep>& step) {
  const Weak<TutorialTag> tag = TagOf(cell);
  if (!tag || tagId.empty() || !step) return;
  // Set ahead of the early return below, so the step presses this cell even when the tag itself
  // needs no change.
  step->SetButton(cell.Get<engine::Button>());
  const Ref<TutorialStep> handed = step->AsTutorialStep();
  if (tag->IsActiveSelf() && tag->TagId() == tagId && tag->GetTutorialStep() == handed) return;
  // Shown again, the tag registers again, with this cell's button.
  tag->Object().SetActive(false);
  tag->SetTagId(tagId);
  tag->SetTutorialStep(handed);
  tag->Object().SetActive(true);
}

void RemoveTutorialTag(engine::SceneObject& cell) {
  // Id and step stay on the tag, but AddTutorialTag also checks that it is active, so the same
  // lesson can be given back later.
  if (const Weak<TutorialTag> tag = TagOf(cell)) tag->Object().SetActive(false);
}

}  // namespace velmora
