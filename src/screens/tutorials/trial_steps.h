#pragma once

#include "game/player/items/item_kinds.h"
#include "screens/tutorials/button_steps.h"

namespace velmora {

class TutorialService;

// Waits for the trials' list, finds the trial of a tome class, and puts a step pointing at its entry into the trials'
// tutorial, as its third step.
class TutorialRavezezoSelect : public TutorialStep {
 public:
  static constexpr int32_t INSERT_AT = 2;

  TutorialRavezezoSelect() : TutorialStep(TutorialStepType::RavezezoSelect) {}
  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;
  Task<> Execute() override;

  TomeClass tomeClass = TomeClass::Wisdom;
  Ref<TutorialDialogButtonStep> buttonStep = MakeRef<TutorialDialogButtonStep>();

 private:
  bool TryHook();

  TutorialService* tutorialService = nullptr;
  Container* container = nullptr;
};

// Waits for a trial's levels, and adds a step pointing at the first level's battle to the end of the trials' tutorial.
class TutorialRavezezoLevelSelect : public TutorialStep {
 public:
  TutorialRavezezoLevelSelect() : TutorialStep(TutorialStepType::RavezezoLevelSelect) {}
  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;
  Task<> Execute() override;

  Ref<TutorialDialogButtonStep> buttonStep = MakeRef<TutorialDialogButtonStep>();

 private:
  bool TryHook();

  TutorialService* tutorialService = nullptr;
  Container* container = nullptr;
};

}  // namespace velmora
