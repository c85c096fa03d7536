#pragma once

#include "core/ownership/ref.h"
#include "screens/ui/tags/tag_button_step.h"
#include "screens/ui/tags/tutorial_tags.h"

namespace velmora {

namespace engine {
class Binder;
class SceneObject;
}  // namespace engine

// The altars' lessons point into their grids, whose cells come and go as the grid scrolls: the first cell carries a
// tag, and the step that the tag hands the lesson presses that cell. The tag ids and the steps, with the advisor's
// words, are the altars' scene's own; the steps are the lessons' kind, which the altars know as an `ITagButtonStep`.
struct RankUpAltarTutorialData {
  TagID targetSelectTagId;
  Ref<ITagButtonStep> targetSelectStep = MakeTagButtonStep();

  void Bind(engine::Binder& b);
};

struct AscensionTutorialData {
  TagID targetSelectTagId;
  Ref<ITagButtonStep> targetSelectStep = MakeTagButtonStep();
  TagID heroSoulTagId;
  Ref<ITagButtonStep> heroSoulStep = MakeTagButtonStep();

  void Bind(engine::Binder& b);
};

// The cell's tag (a child named "tutorialTag") takes that id and step, and the step presses the cell.
void AddTutorialTag(engine::SceneObject& cell, const TagID& tagId, const Ref<ITagButtonStep>& step);
// A cell that shows another hero now gives its tag up.
void RemoveTutorialTag(engine::SceneObject& cell);

}  // namespace velmora
