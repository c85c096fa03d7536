/*
 * Wires live events into the container: their config assets, the mappers for backend records, the
 * services behind the manager, the activity infos and the provider of trial definitions. Most
 * bindings go through an interface, which is what consumers resolve.
 */
#include "game/events/install_events.h"

#include "core/di/container.h"
#include "game/data/content/content_store.h"
#include "game/events/info/live_event_info_provider.h"
#include "game/events/info/sprite_for_quest_id.h"
#include "game/events/live/live_event_mappers.h"
#include "game/events/live/live_events_backend_services.h"
#include "game/events/live/live_events_manager.h"
#include "game/events/live_events_config_data.h"
#include "game/events/trials/ravezezo_definition_provider.h"

namespace velmora {

void InstallEvents(Container& container) {
  BindAsset<LiveEventsConfigData>(container, "data/live_events");
  BindAsset<SpriteForQuestIdAsset>(container, "data/quest_sprites");
  // LiveEventDataMapper converts its tiers through the main mapper, so the tier mapper has to be
  // bound as well.
  container.Bind<RewardTierDTOToRewardTierMapper>().As<IMapper>();
  container.Bind<LiveEventDataMapper>().As<IMapper>();
  container.Bind<LiveEventsBackendServices>().As<ILiveEventsBackendServices>();
  container.Bind<LiveEventsSynchronizer>().As<ILiveEventsSynchronizer>();
  container.Bind<LiveEventUnlockCondition>().As<ILiveEventUnlockCondition>();
  // Bound under both types because OnLiveEventAdded is declared on the concrete class.
  container.Bind<LiveEventsManager>().As<LiveEventsManager, ILiveEventsManager>();

  container.Bind<LiveEventGainTomesInfo>().As<ILiveEventInfo>();
  container.Bind<LiveEventHeroStageInfo>().As<ILiveEventInfo>();
  container.Bind<LiveEventUpgradeHeroInfo>().As<ILiveEventInfo>();
  container.Bind<LiveEventInfoProvider>().As<ILiveEventInfoProvider>();

  // The definitions are loaded from the content store when this factory runs, not while the
  // bindings are made.
  container.BindMethod<RavezezoDefinitionProvider>([](Container& owner) {
    return MakeRef<RavezezoDefinitionProvider>(
        owner.Resolve<ContentStore>().LoadFamily<Ref<RavezezoDefinition>>("data/trials"));
  });
}

}  // namespace velmora
