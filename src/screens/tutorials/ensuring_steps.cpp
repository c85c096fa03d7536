/*
 * Prepares what a lesson relies on, such as keys, souls, energy, gold or a mode switched on or
 * off. These steps do their work in `Initialize`, after the base step's own, so it is done before
 * their turn to execute; the training flag is the exception and changes in `Execute`. A step that
 * finds no local player, or no energy provider, reports it and finishes without changing anything,
 * so the lesson is not stopped by an exception there.
 */
#include "screens/tutorials/ensuring_steps.h"

#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "engine/templates/binder.h"
#include "game/heroes/progression/free_rank_up_provider.h"
#include "game/maps/explore/i_auto_explore_manager.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "game/tutorials/lesson_top_ups.h"
#include "game/tutorials/treasury_lesson_keys.h"
#include "screens/tutorials/tutorial_scenario.h"
#include "screens/tutorials/tutorial_step_factory.h"
#include "screens/ui/avatars/character_training_bar.h"

namespace velmora {

namespace {

// Returns null after reporting, so a caller has to check the result before dereferencing it; the
// steps below end their `Initialize` at that point.
Ref<Player> LocalPlayerOrReport(Container& container) {
  Ref<Player> player = container.Resolve<ILocalPlayerProvider>().LocalPlayer();
  if (!player) VortisanLogger::LogReportedError("Missing local player");
  return player;
}

}  // namespace

Task<> TutorialTreasuryEnsureHasKeyStep::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  const Ref<Player> player = LocalPlayerOrReport(container);
  if (!player) co_return;
  TreasuryLessonKeys::Ensure(*player);
}

void TutorialStepEnsureHasHeroSoul::Bind(engine::Binder& b) {
  b("rank", rank);
  b("amount", amount);
}

Task<> TutorialStepEnsureHasHeroSoul::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  const Ref<Player> player = LocalPlayerOrReport(container);
  if (!player) co_return;
  LessonTopUps::EnsureHeroSouls(*player, rank, amount);
}

void TutorialStepEnsureHasEnergy::Bind(engine::Binder& b) {
  b("energyType", energyType);
  b("amount", energyAmount);
}

Task<> TutorialStepEnsureHasEnergy::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  // Energy is reached through its provider and not through the player, so no local player is
  // needed here. `TryResolve` gives a null to test, which lets a missing provider be reported.
  IEnergyManagerProvider* energies = container.TryResolve<IEnergyManagerProvider>();
  if (!energies) {
    VortisanLogger::LogReportedError("Missing energyManagerProvider");
    co_return;
  }
  LessonTopUps::EnsureEnergy(energies->GetEnergyManager(energyType), energyAmount);
}

void TutorialStepEnsureHasGold::Bind(engine::Binder& b) { b("amount", goldAmount); }

Task<> TutorialStepEnsureHasGold::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  const Ref<Player> player = LocalPlayerOrReport(container);
  if (!player) co_return;
  LessonTopUps::EnsureGold(*player, goldAmount);
}

Task<> GiveFreeNextRankupTutorialStep::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  container.Resolve<FreeRankUpProvider>().SetShouldGiveFreeRankup(true);
}

void SetTrainingFlagInCharacterCardStep::Bind(engine::Binder& b) { b("isOn", isOn); }

Task<> SetTrainingFlagInCharacterCardStep::Initialize(Container& scenarioContainer) {
  co_await TutorialStep::Initialize(scenarioContainer);
  // Kept because `Execute` is given no container; `Initialize` must therefore have run first, and
  // the container must live until `Execute` is done.
  container = &scenarioContainer;
}

// Sets the mode when the step's turn comes and ends at once, without waiting for the player. The
// scenario, if there is one, is told the same value.
Task<> SetTrainingFlagInCharacterCardStep::Execute() {
  container->Resolve<ICharacterTrainingBarViewModel>().SetIsTrainingTutorialMode(isOn);
  if (parentScenario) parentScenario->NoteTrainingMode(isOn);
  co_return;
}

// Switches the mode off whatever value a step last set, and does nothing where the container has
// no training bar.
void UndoTrainingMode(Container& container) {
  if (auto* trainingBar = container.TryResolve<ICharacterTrainingBarViewModel>()) {
    trainingBar->SetIsTrainingTutorialMode(false);
  }
}

Task<> TutorialStepToggleAutoExploreOff::Initialize(Container& container) {
  co_await TutorialStep::Initialize(container);
  container.Resolve<IAutoExploreManager>().SetAutoExploreToggleState(false, true);
}

}  // namespace velmora
