/*
 * Registers the campaign services with the container, each under the interface by which it is
 * bound, and declares the two expedition signals.
 */
#include "game/campaigns/install_campaigns.h"

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "game/campaigns/campaign_reward_provider.h"
#include "game/campaigns/campaign_unlock_manager.h"
#include "game/campaigns/wire/campaign_mappers.h"
#include "game/maps/expeditions/expedition.h"

namespace velmora {

void InstallCampaigns(Container& container) {
  // The four mappers are all bound to the one interface IMapper, unlike the two services after
  // them, which have an interface each.
  container.Bind<RandomAreaDTOMapper>().As<IMapper>();
  container.Bind<CampaignDataDTOMapper>().As<IMapper>();
  container.Bind<CampaignDataDTOToEnemiesDataMapper>().As<IMapper>();
  container.Bind<CampaignRewardOverrideMapper>().As<IMapper>();
  container.Bind<CampaignUnlockManager>().As<ICampaignUnlockManager>();
  container.Bind<CampaignRewardProvider>().As<ICampaignRewardProvider>();

  container.DeclareSignal<ExpeditionUnlockedSignal>();
  container.DeclareSignal<ExpeditionUpgradedSignal>();
}

}  // namespace velmora
