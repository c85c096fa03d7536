/*
 * Binds the party's classes in the container, mostly under the interfaces they are requested by.
 * The selector and the training grounds data provider have no interface here and are bound as
 * themselves.
 */
#include "game/party/install_party.h"

#include "core/di/container.h"
#include "game/campaigns/strategies/campaign_logic_strategy.h"
#include "game/party/most_recently_used_characters_manager.h"
#include "game/party/player_assignment_manager.h"
#include "game/party/training_grounds/training_grounds_controller.h"

namespace velmora {

void InstallParty(Container& container) {
  container.Bind<MostRecentlyUsedCharactersManager>().As<IMostRecentlyUsedCharactersManager>();
  // One offline strategy, which the guild's also asks for its captions.
  container.Bind<OfflineCampaignLogicStrategy>().As<OfflineCampaignLogicStrategy, ICampaignLogicStrategy>();
  // This is the second class bound to ICampaignLogicStrategy, so code that needs the whole set
  // injects all of them.
  container.Bind<GuildCampaignLogicStrategy>().As<ICampaignLogicStrategy>();
  container.Bind<CampaignLogicStrategySelector>();
  container.Bind<PlayerAssignmentManager>().As<IPlayerAssignmentManager>();
  container.Bind<TrainingGroundsDataProvider>();
  container.Bind<TrainingGroundsController>().As<ITrainingGroundsController>();
}

}  // namespace velmora
