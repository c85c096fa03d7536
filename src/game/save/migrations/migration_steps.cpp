/*
 * Keeps the migration steps sorted by their place, whatever the order of the Add calls, with one
 * step for each id. The place is normally the id itself, and PlaceOf holds the exceptions.
 */
#include "game/save/migrations/migration_steps.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/save/player_data.h"
#include "game/save/player_save_data.h"

namespace velmora {

namespace {

// A step that jumps the queue comes right behind the one it names.
std::pair<Migrations, bool> PlaceOf(Migrations id) {
  // False sorts before true, so {X, true} falls after X's own {X, false} and before the next id.
  switch (id) {
    case Migrations::MIGRATION_DEPRECATE_QUESTS:
      return {Migrations::MIGRATION_EVENTS_PROGRESS, true};
    case Migrations::MIGRATION_AUTO_EXPLORE_TUTORIAL:
      return {Migrations::MIGRATION_DAILY_DIAMONDS_PACK, true};
    default:
      return {id, false};
  }
}

}  // namespace

void MigrationSteps::Add(Migrations id, Run run) {
  const auto next = std::ranges::lower_bound(steps, PlaceOf(id), {}, [](const Step& step) { return PlaceOf(step.id); });
  // The same id has the same place, so lower_bound stops at an earlier step for it.
  if (next != steps.end() && next->id == id) throw std::logic_error(ToString(id) + " already has a step");
  steps.insert(next, {id, std::move(run)});
}

void MigrationSteps::Add(Migrations id, void (*run)(PlayerSaveData&)) {
  Add(id, [run](PlayerSaveData& save, const EnergyConfiguration&) { run(save); });
}

void MigrationSteps::Add(Migrations id, void (*run)(PlayerData&)) {
  // Needs a save whose playerData is set.
  Add(id, [run](PlayerSaveData& save, const EnergyConfiguration&) { run(*save.playerData); });
}

}  // namespace velmora
