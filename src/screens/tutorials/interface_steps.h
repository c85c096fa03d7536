#pragma once

#include <optional>

#include "game/progress/kingdom/kingdom_structure_type.h"
#include "screens/tutorials/control_step.h"
#include "screens/tutorials/tutorial_step.h"

namespace velmora {

class IEventSystemUtil;
class ISceneContextSignalBus;
class ITutorialService;

namespace engine {
class ScrollView;
}

// Frames a toggle and ends when its value changes, to on or to off; or sets it at once when `immediate`.
class TutorialToggleStep : public TutorialControlStep {
 public:
  TutorialToggleStep() : TutorialControlStep(TutorialStepType::Toggle) {}
  explicit TutorialToggleStep(TutorialStepType type) : TutorialControlStep(type) {}

  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;
  Task<> Execute() override;
  Weak<engine::SceneObject> TaggedObject() const override;
  void SetTaggedObject(Weak<engine::SceneObject> object) override;

  // The toggle's listener.
  void ReleaseTutorialStep(bool /*newValue*/) { Release(); }

  Weak<engine::Toggle> toggle;
  bool isOn = false;
  bool immediate = false;
  float toggleMaskSize = 200;

 private:
  void Subscribe() override;
  void Unsubscribe() override;
};

// A toggle step whose advisor lines come first.
class TutorialDialogToggle : public WithAdvisorLines<TutorialToggleStep> {
 public:
  TutorialDialogToggle() : WithAdvisorLines(TutorialStepType::DialogToggle) {}
};

class ActivateToggleTutorialStep : public TutorialStep {
 public:
  ActivateToggleTutorialStep() : TutorialStep(TutorialStepType::ActivateToggleTutorialStep) {}
  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;

  Weak<engine::Toggle> toggle;
};

// The advisor speaks over a framed area; a tap anywhere ends it.
class TutorialDialogMask : public TutorialStep {
 public:
  TutorialDialogMask() : TutorialStep(TutorialStepType::DialogMask) {}
  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;
  Task<> Execute() override;
  Weak<engine::SceneObject> TaggedObject() const override { return maskArea; }
  void SetTaggedObject(Weak<engine::SceneObject> object) override { maskArea = std::move(object); }

  std::vector<TutorialStoryState> storyState;
  Weak<engine::SceneObject> maskArea;
  float maskScale = 1;

 private:
  // Made in `Initialize`, so that an end of the highlight before `Execute` still ends the step.
  std::optional<TaskCompletionSource<>> stateFinishedPromise;
};

// Switches all input off (counted), or takes one such block back.
class TutorialInputBlock : public TutorialStep {
 public:
  TutorialInputBlock() : TutorialStep(TutorialStepType::InputBlock) {}
  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;
  Task<> Execute() override;

  bool isEventSystemEnabled = false;

 private:
  IEventSystemUtil* eventSystem = nullptr;
};

class SetScrollRectPositionStep : public TutorialStep {
 public:
  SetScrollRectPositionStep() : TutorialStep(TutorialStepType::SetScrollRectPosition) {}
  void Bind(engine::Binder& b) override;
  Task<> Execute() override;

  Weak<engine::ScrollView> scrollRect;
  // 0 is the bottom end, 1 the top.
  float position = 0;
};

class TutorialStepFocusOnKingdomStructure : public TutorialStep {
 public:
  TutorialStepFocusOnKingdomStructure() : TutorialStep(TutorialStepType::FocusOnKingdomStructure) {}
  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;
  Task<> Execute() override;

  KingdomStructureType structureType = KingdomStructureType::Treasury;

 private:
  ISceneContextSignalBus* signalBus = nullptr;
};

// Keeps the tutorial counted as playing until a later part of it ends the wait.
class MultiPartTutorialStep : public TutorialStep {
 public:
  MultiPartTutorialStep() : TutorialStep(TutorialStepType::MultiPartTutorial) {}
  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;
  Task<> Execute() override;

  bool shouldWaitForNextPart = false;

 private:
  ITutorialService* tutorialService = nullptr;
};

// A note in the scenario; it does nothing.
class TutorialDebugStep : public TutorialStep {
 public:
  TutorialDebugStep() : TutorialStep(TutorialStepType::Debug) {}
  void Bind(engine::Binder& b) override;

  std::string message;
};

// Scenario content may name it; it asks for nothing.
class TutorialRequestPushPermissionsStep : public TutorialStep {
 public:
  TutorialRequestPushPermissionsStep() : TutorialStep(TutorialStepType::RequestPushPermissions) {}
};

}  // namespace velmora
