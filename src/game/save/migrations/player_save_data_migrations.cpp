/*
 * Runs the steps that the save has not recorded yet, in the order that MigrationSteps gives, and
 * records each one in loadedMigrations.
 */
#include <algorithm>

#include "core/build_info.h"
#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/log/error_report_wrapper.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "game/save/migrations/migration_steps.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"

namespace velmora {

namespace {

const std::vector<MigrationSteps::Step>& Steps() {
  return ProjectServicesLocator::Locate<MigrationSteps>().InDriverOrder();
}

}  // namespace

void PlayerSaveData::PerformDataMigrationsIfNeeded(const EnergyConfiguration& energyConfiguration) {
  // A save whose version is not valid is left untouched: no backup, no steps.
  if (!IsSavedDataVersionValid(*this, "migrations")) return;
  // The backup is copied before the first step runs, so it holds the save file as it was, and only
  // when there is both work to do and a local file.
  if (HasMigrationToRun() && DataLoader::HasLocalSavedData()) {
    ErrorReportWrapper::Breadcrumb("Migrating from v" + version + " to v" + BuildInfo::APP_VERSION);
    DataSaver::CopySaveFile(DataLoader::UserDataFilePath(), DataLoader::UserMigrationBackupFilePath());
  }
  for (const MigrationSteps::Step& step : Steps()) {
    const auto id = static_cast<int32_t>(step.id);
    if (!AllowMigration(id)) continue;
    try {
      step.run(*this, energyConfiguration);
    } catch (...) {
      // Should the record be saved all the same, the next load tries the step again.
      std::erase(playerData->loadedMigrations, id);
      // Rethrowing also keeps the later steps from running on a half-migrated save.
      throw;
    }
  }
}

bool PlayerSaveData::HasMigrationToRun() const {
  return Exists(Steps(), [this](const auto& step) {
    return !Contains(playerData->loadedMigrations, static_cast<int32_t>(step.id));
  });
}

// Checks and records in one go, before the step has run; the caller must take the id out again if
// the step throws.
bool PlayerSaveData::AllowMigration(int32_t migrationId) {
  if (Contains(playerData->loadedMigrations, migrationId)) return false;
  playerData->loadedMigrations.push_back(migrationId);
  return true;
}

}  // namespace velmora
