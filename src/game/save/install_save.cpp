#include "game/save/install_save.h"

#include "core/di/container.h"
#include "game/save/file/data_saver.h"
#include "game/save/migrations/migration_steps.h"
#include "game/save/purchased_offers.h"

namespace velmora {

void InstallSave(Container& container) {
  container.Bind<DataSaver>();
  container.Bind<PurchasedOffers>().As<IPurchasedOffers>();
  container.Bind<MigrationSteps>();
}

}  // namespace velmora
