#pragma once

#include <functional>
#include <vector>

#include "game/save/migrations/migrations.h"

namespace velmora {

struct EnergyConfiguration;
struct PlayerData;
struct PlayerSaveData;

// What each migration does. A member of Migrations that has no step here is never run, and never recorded as applied.
class MigrationSteps {
 public:
  using Run = std::function<void(PlayerSaveData&, const EnergyConfiguration&)>;

  struct Step {
    Migrations id;
    Run run;
  };

  // Steps may be added in any order. Throws for a migration that already has one.
  void Add(Migrations id, Run run);
  void Add(Migrations id, void (*run)(PlayerSaveData&));
  void Add(Migrations id, void (*run)(PlayerData&));
  // Ascending, but for the two that an earlier-numbered step relies on.
  const std::vector<Step>& InDriverOrder() const { return steps; }

 private:
  std::vector<Step> steps;
};

}  // namespace velmora
