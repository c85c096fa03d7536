/*
 * Ties the type names used by scene content to C++ classes, by adding the scene installers and
 * then each screen area's views to the component registry. That registry comes out of the
 * container, so it has to be resolvable before this function runs. Two calls among the
 * registrations take the container itself instead of the registry.
 */
#include "app/installers/install_scene_installers.h"

#include "app/installers/home_type_scene_installers.h"
#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/arena/dedovo/ded_ovo_screen.h"
#include "screens/arena/install_arena_screens.h"
#include "screens/campaigns/campaigns_screens.h"
#include "screens/developer/install_developer_views.h"
#include "screens/get_more/install_get_more.h"
#include "screens/home/install_home_views.h"
#include "screens/kingdom/install_kingdom_views.h"
#include "screens/map_editing/install_map_editing.h"
#include "screens/maps_view/episode/install_episode_map.h"
#include "screens/maps_view/story_map/story_map_view.h"
#include "screens/shop/chest_shop/install_chest_shop.h"
#include "screens/shop/forge/install_forge.h"
#include "screens/shop/shop/install_shop_screens.h"
#include "screens/shop/summons/install_summons.h"
#include "screens/shop/tomes_exchange/install_tomes_exchange.h"
#include "screens/shop/treasury/install_treasury.h"
#include "screens/trials/ravezezo_screens.h"

namespace velmora {

void InstallSceneInstallers(Container& container) {
  // Taken by reference, so that each registration below lands in the container's own registry and
  // not in a local copy.
  auto& views = container.Resolve<engine::ComponentRegistry>();
  // The text is a key that the compiler does not check against the class, so renaming a class here
  // must leave the text as the content writes it.
  views.Add<HomeSceneInstaller>("HomeSceneInstaller");
  views.Add<KingdomSceneInstaller>("KingdomSceneInstaller");
  views.Add<GuildSceneInstaller>("GuildSceneInstaller");
  views.Add<ArenaSceneInstaller>("ArenaSceneInstaller");
  views.Add<IntroVillageAttackInstaller>("IntroVillageAttackInstaller");
  views.Add<TestSceneInstaller>("TestSceneInstaller");
  RegisterDeveloperViews(views);
  RegisterMapEditingViews(views);
  RegisterStoryMapViews(views);
  RegisterEpisodeMapViews(views);
  RegisterHomeViews(views);
  InstallHomeServices(container);
  RegisterTreasuryViews(views);
  RegisterSummonViews(views);
  RegisterForgeViews(views);
  RegisterChestShopViews(views);
  RegisterShopViews(views);
  RegisterCampaignViews(views);
  RegisterTrialViews(views);
  RegisterGetMoreViews(views);
  RegisterTomesExchangeViews(views);
  RegisterKingdomViews(views);
  RegisterArenaViews(views);
  RegisterDedOvoViews(views);
  InstallKingdomProject(container);
}

}  // namespace velmora
