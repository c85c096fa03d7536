/*
 * Registers what saving and migrating need, so that other code gets it from the container.
 */
#include "game/save/install_save.h"

#include "core/di/container.h"
#include "game/data/content/content_store.h"
#include "game/save/file/data_saver.h"
#include "game/save/migrations/quest_to_stage_migration_data.h"
#include "game/save/migrations/steps/all_steps.h"
#include "game/save/purchased_offers.h"

namespace velmora {

void InstallSave(Container& container) {
  container.Bind<DataSaver>();
  container.Bind<PurchasedOffers>().As<IPurchasedOffers>();
  // The list of steps is built here, during installation, and bound as a finished value.
  container.BindValue(AllMigrationSteps());
  BindAsset<QuestToStageMigrationData>(container, "data/quest_to_stage_migration");
}

}  // namespace velmora
