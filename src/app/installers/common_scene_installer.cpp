/*
 * Fills a scene's container with the bindings that several scenes share: first the viewing
 * context, then the player provider, the screen facades and the feature installers. The facades
 * are looked up in the scene's tree during installation, so its objects must exist by then.
 * ViewingContextBinder can also be used alone, by a scene that wants none of the shared features.
 */
#include "app/installers/common_scene_installer.h"

#include "core/di/binding_ids.h"
#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "engine/scene/scene.h"
#include "game/events/trials/ravezezo_definition_model.h"
#include "game/heroes/install_heroes.h"
#include "game/maps/explore/context_player_provider.h"
#include "game/player/revive/player_revive_popup_manager.h"
#include "game/session/signals/declare_session_signals.h"
#include "game/shop/treasury/player_chest_helper.h"
#include "screens/arena/dedovo/ded_ovo_screen.h"
#include "screens/arena/profile/online_player_profile.h"
#include "screens/campaigns/campaigns_screens.h"
#include "screens/chat/chat_popup.h"
#include "screens/events/live_events_screen.h"
#include "screens/get_more/install_get_more.h"
#include "screens/guilds/guilds_ui_controller.h"
#include "screens/heroes/altars/altars_ui_controller.h"
#include "screens/inbox/inbox_popup.h"
#include "screens/party/party_mgmt_ui_controller.h"
#include "screens/season_overview/view/season_overview_screen.h"
#include "screens/shop/chest_shop/install_chest_shop.h"
#include "screens/shop/shop/install_shop_screens.h"
#include "screens/shop/summons/install_summons.h"
#include "screens/shop/tomes_exchange/install_tomes_exchange.h"
#include "screens/shop/treasury/install_treasury.h"
#include "screens/trials/ravezezo_screens.h"
#include "screens/ui/dialogs/feature_unlocked_popup.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/stack/screens_manager.h"
#include "screens/ui/tooltips/info_tooltip/info_tooltip_ui_controller.h"
#include "screens/ui/top_bar/currency_group_click_handlers.h"

namespace velmora {

namespace ViewingContextBinder {

void Bind(Container& container, std::string sceneName, PlayerViewingContextSource source,
          ContextHealthBehaviour contextHealthBehaviour) {
  // The ids tell these values apart from others of the same type in the container, which matters
  // most for the scene name, a plain string.
  container.BindValue(source).WithId(BindingIds::ViewingContext::CONTEXT_SOURCE);
  container.BindValue(sceneName).WithId(BindingIds::ViewingContext::CONTEXT_SCENE_NAME);
  container.BindValue(contextHealthBehaviour).WithId(BindingIds::ViewingContext::HEAL_BEHAVIOUR);
  // This is the last use of sceneName, hence the move. The binding by id above has to come first,
  // because a moved-from string has no dependable content.
  InstallSceneViewingContext(container, std::move(sceneName), source, contextHealthBehaviour);
  container.Bind<SceneContextSignalBus>().As<ISceneContextSignalBus>();
}

}  // namespace ViewingContextBinder

namespace CommonSceneInstaller {

// The scene is passed along with its container because the facades are searched for under its
// root. The callers run this first and add their own bindings afterwards.
void InstallCommonBindings(Container& container, engine::Scene& scene, std::string sceneName,
                           PlayerViewingContextSource source, ContextHealthBehaviour contextHealthBehaviour) {
  ViewingContextBinder::Bind(container, std::move(sceneName), source, contextHealthBehaviour);
  container.Bind<ContextPlayerProviderLocalPlayerImpl>().As<IContextPlayerProvider>();
  // The scene's screens facade stands in its content; the features reach its popups through it.
  if (const auto screens = scene.Root().GetInChildren<ScreensManager>()) {
    // The object that already stands in the scene is bound, instead of having the container build
    // another. If none is found, this step is skipped without an error and IScreensManager is not
    // bound here.
    container.BindReference<IScreensManager>(*screens);
  }
  // This search does not depend on the one above: a scene may hold both facades, either or
  // neither.
  if (const auto facade = scene.Root().GetInChildren<MapScreensManager>()) {
    // One object answers for all four interfaces, so callers of any of them reach the same screens
    // and share their state.
    container.BindReference<ITavernUIController>(*facade);
    container.BindReference<IKingdomScreensUIController>(*facade);
    container.BindReference<IChanceRewardUIController>(*facade);
    container.BindReference<IFeatureUnlockPopupUIController>(*facade);
  }
  container.Bind<FeatureUnlockedPopupViewModelProvider>();
  container.Bind<CurrencyGroupClickHandlers>().As<ICurrencyGroupClickHandlers>();
  container.Bind<PlayerChestHelper>();
  InstallTreasury(container);
  InstallSummons(container);
  InstallShopScreens(container);
  InstallChestShop(container);
  InstallCampaignScreens(container);
  InstallTrialScreens(container);
  InstallGetMore(container);
  InstallTomesExchange(container);
  InstallPartyMgmt(container);
  InstallAltars(container);
  InstallGuilds(container);
  InstallLiveEvents(container);
  InstallSeasonOverview(container);
  InstallOnlinePlayerProfile(container);
  InstallChat(container);
  InstallDedOvo(container);
  InstallInbox(container);
  InstallInfoTooltips(container);
  InstallHealthReviveTimer(container);
  // NonLazy, so it is created without waiting for something to resolve it, unlike the plain
  // bindings around it.
  container.Bind<PlayerRevivePopupManager>().NonLazy();
  container.Bind<RavezezoDefinitionModelProvider>();
  // A scene that does not come through this method has to declare these signals itself, as
  // TestSceneInstaller does.
  DeclareHomeSceneSignals(container);
}

}  // namespace CommonSceneInstaller

}  // namespace velmora
