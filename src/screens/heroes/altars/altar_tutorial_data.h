#pragma once

#include "core/ownership/ref.h"
#include "screens/tutorials/button_steps.h"
#include "screens/ui/tags/tutorial_tags.h"

namespace velmora {

namespace engine {
class Binder;
class SceneObject;
}  // namespace engine

// The altars' lessons point into their grids, whose cells come and go as the grid scrolls: the first cell carries a
// tag, and the step that the tag hands the lesson presses that cell. The tag ids and the steps, with the advisor's
// words, are the altars' scene's own.
struct RankUpAltarTutorialData {
  TagID targetSelectTagId;
  Ref<TutorialDialogButtonStep> targetSelectStep = MakeRef<TutorialDialogButtonStep>();

  void Bind(engine::Binder& b);
};

struct AscensionTutorialData {
  TagID targetSelectTagId;
  Ref<TutorialDialogButtonStep> targetSelectStep = MakeRef<TutorialDialogButtonStep>();
  TagID heroSoulTagId;
  Ref<TutorialDialogButtonStep> heroSoulStep = MakeRef<TutorialDialogButtonStep>();

  void Bind(engine::Binder& b);
};

// The cell's tag (a child named "tutorialTag") takes that id and step, and the step presses the cell.
void AddTutorialTag(engine::SceneObject& cell, const TagID& tagId, const Ref<TutorialDialogButtonStep>& step);
// A cell that shows another hero now gives its tag up.
void RemoveTutorialTag(engine::SceneObject& cell);

}  // namespace velmora
