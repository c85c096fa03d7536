#pragma once

#include "core/math/vector2.h"
#include "screens/tutorials/control_step.h"
#include "screens/ui/tags/tag_button_step.h"
#include "screens/ui/tags/tutorial_tags.h"

namespace velmora {

// Points the mask at a button and ends when the button is pressed, through the hole or by the game itself.
class TutorialButtonStep : public TutorialControlStep {
 public:
  static constexpr float DEFAULT_MASK_SIZE = 200;

  TutorialButtonStep() : TutorialControlStep(TutorialStepType::Button) {}
  explicit TutorialButtonStep(TutorialStepType type) : TutorialControlStep(type) {}

  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;
  Weak<engine::SceneObject> TaggedObject() const override;
  void SetTaggedObject(Weak<engine::SceneObject> object) override;

  // A step already listening moves its listener, and the mask's frame, to the new button.
  void SetButton(Weak<engine::Button> button);
  Weak<engine::Button> Button() const { return hookToButton; }
  // The button's click listener.
  void ReleaseTutorialStep() { Release(); }

  float buttonMaskSize = DEFAULT_MASK_SIZE;
  TutorialMaskType buttonMaskType = TutorialMaskType::Circle;
  bool isButtonMaskTransparent = false;

 private:
  void Subscribe() override;
  void Unsubscribe() override;

  Weak<engine::Button> hookToButton;
};

// A button step whose advisor lines come first. It is also the step that a screen prepares for a tag of its own.
class TutorialDialogButtonStep : public WithAdvisorLines<TutorialButtonStep>, public ITagButtonStep {
 public:
  TutorialDialogButtonStep() : WithAdvisorLines(TutorialStepType::DialogButton) {}

  void Bind(engine::Binder& b) override { WithAdvisorLines::Bind(b); }
  void SetButton(Weak<engine::Button> button) override { TutorialButtonStep::SetButton(std::move(button)); }
  Ref<TutorialStep> AsTutorialStep() override { return RefTo<TutorialStep>(this); }
};

// Finds its target through a tutorial tag, and then runs its dynamic step on it.
class TutorialTagStep : public TutorialStep {
 public:
  static constexpr double TAG_TIMEOUT_SECONDS = 3;

  TutorialTagStep() : TutorialStep(TutorialStepType::Tag) {}

  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;
  Task<> Execute() override;
  // Its dynamic step ends with it.
  void Stop() override;

  TagID stepId;
  Ref<TutorialStep> dynamicStep;
  bool shouldDisableMask = false;
  bool shouldSearchForTagInExecute = false;

 private:
  Task<> SearchForTag();
  void HandleFoundTag(TutorialTag& tag);

  TutorialTagService* tagService = nullptr;
  Container* container = nullptr;
};

}  // namespace velmora
