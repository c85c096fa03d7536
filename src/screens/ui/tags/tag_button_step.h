#pragma once

#include "core/ownership/ref.h"
#include "core/ownership/weak.h"

namespace velmora {

class TutorialStep;

namespace engine {
class Binder;
class Button;
}  // namespace engine

// The step that a screen hands a lesson through the tag of a control that comes and goes, as a cell of a scrolled
// grid does: the screen's template writes it, with the advisor's lines, and the screen tells it which button ends it
// as its cells change. The lessons make it (their dialog-button step); a screen knows it by this alone.
class ITagButtonStep {
 public:
  virtual ~ITagButtonStep() = default;

  // The hand, the tap area, the mask and the advisor's lines, as the screen's template writes them.
  virtual void Bind(engine::Binder& b) = 0;
  // A step already listening moves its listener, and the mask's hole, to the new button.
  virtual void SetButton(Weak<engine::Button> button) = 0;
  // The step itself, for the tag to hand on (`TutorialTag::SetTutorialStep`).
  virtual Ref<TutorialStep> AsTutorialStep() = 0;
};

// A new step of the lessons' kind. A screen's template is read after the lessons have installed their screens, so
// there is always one to make.
Ref<ITagButtonStep> MakeTagButtonStep();

}  // namespace velmora
