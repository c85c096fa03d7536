/*
 * Declares tutorial steps that each hand their own TutorialStepType to the base constructor and
 * override the Initialize coroutine. The steps with settings also override Bind, and their public
 * fields keep the defaults given here until something sets them. One step overrides Execute as
 * well and keeps a pointer for use between calls.
 */
#pragma once

#include "game/player/energy/energy_data.h"
#include "screens/tutorials/tutorial_step.h"

namespace velmora {

// Sets the chest keys to exactly what opens a new rare chest at once.
class TutorialTreasuryEnsureHasKeyStep : public TutorialStep {
 public:
  TutorialTreasuryEnsureHasKeyStep() : TutorialStep(TutorialStepType::EnsureHasKey) {}
  Task<> Initialize(Container& container) override;
};

class TutorialStepEnsureHasHeroSoul : public TutorialStep {
 public:
  TutorialStepEnsureHasHeroSoul() : TutorialStep(TutorialStepType::EnsureHeroSoul) {}
  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;

  int32_t rank = 0;
  int32_t amount = 0;
};

class TutorialStepEnsureHasEnergy : public TutorialStep {
 public:
  TutorialStepEnsureHasEnergy() : TutorialStep(TutorialStepType::EnsureEnergy) {}
  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;

  // Left at its defaults, the step names World energy and an amount of zero.
  EnergyType energyType = EnergyType::World;
  int32_t energyAmount = 0;
};

class TutorialStepEnsureHasGold : public TutorialStep {
 public:
  TutorialStepEnsureHasGold() : TutorialStep(TutorialStepType::EnsureHasGold) {}
  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;

  int32_t goldAmount = 0;
};

// The next rank-up at the altar is spared its rank's gold price.
class GiveFreeNextRankupTutorialStep : public TutorialStep {
 public:
  GiveFreeNextRankupTutorialStep() : TutorialStep(TutorialStepType::GiveFreeNextRankup) {}
  Task<> Initialize(Container& container) override;
};

// The hero card's training costs no gold while it is on.
class SetTrainingFlagInCharacterCardStep : public TutorialStep {
 public:
  SetTrainingFlagInCharacterCardStep() : TutorialStep(TutorialStepType::TrainingMode) {}
  void Bind(engine::Binder& b) override;
  Task<> Initialize(Container& container) override;
  Task<> Execute() override;

  // On by default, so a step meant to end the free training has to set this to false.
  bool isOn = true;

 private:
  // Null until set. It does not own the container, which must outlive the step's use of it.
  Container* container = nullptr;
};

class TutorialStepToggleAutoExploreOff : public TutorialStep {
 public:
  TutorialStepToggleAutoExploreOff() : TutorialStep(TutorialStepType::ToggleAutoExploreOff) {}
  Task<> Initialize(Container& container) override;
};

}  // namespace velmora
