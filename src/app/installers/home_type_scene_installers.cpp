/*
 * Builds the containers of five scenes. Home, kingdom, guild and arena start from the common
 * bindings, add their own views and the explore result screens, and finish with the popup
 * coordinator. The test scene takes only the viewing context and a few single bindings. Each
 * installer also binds an EpisodeType, Guild for the guild scene and Story for the others.
 */
#include "app/installers/home_type_scene_installers.h"

#include "app/installers/common_scene_installer.h"
#include "core/di/container.h"
#include "game/arena/dedovo/ded_ovo_stats_service.h"
#include "game/data/enums/episode_type.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/maps/explore/context_player_provider.h"
#include "game/player/player.h"
#include "game/player/player_managers_provider.h"
#include "game/services/review/ask_for_review_trigger.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/scenes/scene_names.h"
#include "game/session/signals/declare_session_signals.h"
#include "game/shop/treasury/player_chest_helper.h"
#include "screens/arena/install_arena_screens.h"
#include "screens/explore_results/install_explore_result_screens.h"
#include "screens/home/install_home_views.h"
#include "screens/kingdom/install_kingdom_views.h"
#include "screens/maps_view/episode/install_episode_map.h"
#include "screens/maps_view/episode/unlockables/unlockable.h"
#include "screens/shop/forge/install_forge.h"
#include "screens/ui/announcements/install_announcements.h"

namespace velmora {
namespace {

// Read afresh on each use, since the local player can be replaced while the scene is open.
void BindRandomAreas(Container& container) {
  // Transient makes the method run at each resolve; a cached result would go on pointing at the
  // manager of a player since replaced.
  container
      .BindMethod<PlayerRandomAreasManager>([](Container& scene) {
        // With no player the result is an empty Ref, so users have to test it. Otherwise the
        // shared_ptr points at the manager but shares the player's count: holding it keeps the
        // player alive, and releasing it does not delete the manager on its own.
        const Ref<Player> player = scene.Resolve<ILocalPlayerProvider>().LocalPlayer();
        // It lives as long as its player, which the answer keeps.
        return player ? Ref<PlayerRandomAreasManager>(std::shared_ptr<PlayerRandomAreasManager>(
                            player.Shared(), scene.Resolve<IPlayerManagersProvider>().RandomAreasManager()))
                      : Ref<PlayerRandomAreasManager>();
      })
      .Transient();
}

}  // namespace

void HomeSceneInstaller::InstallBindings(Container& container) {
  CommonSceneInstaller::InstallCommonBindings(container, GetScene(), HOME_SCENE, PlayerViewingContextSource::HomeScene,
                                              ContextHealthBehaviour::Heal);
  BindRandomAreas(container);
  container.Bind<AskForReviewTrigger>().NonLazy();
  container.BindValue(EpisodeType::Story);
  // The type is given twice, as a bound value for whoever resolves it and as an argument here. The
  // two have to agree, as they do in the guild scene with Guild.
  InstallEpisodeMapBindings(container, EpisodeType::Story);
  BindEpisodeMapViews(container, GetScene());
  InstallHomeHud(container);
  InstallChallenges(container);
  InstallExploreResultScreens(container);
  InstallPopupCoordinator(container, GetScene(), HOME_SCENE);
}

void KingdomSceneInstaller::InstallBindings(Container& container) {
  CommonSceneInstaller::InstallCommonBindings(container, GetScene(), KINGDOM_SCENE,
                                              PlayerViewingContextSource::KingdomScene, ContextHealthBehaviour::Heal);
  BindRandomAreas(container);
  container.Bind<AskForReviewTrigger>().NonLazy();
  container.BindValue(EpisodeType::Story);
  // The kingdom does not install the episode map bindings, so it sets up the forwarding of stage
  // popups on its own.
  InstallStagePopupForwarding(container);
  // The kingdom shows the camps and mines that the episode maps opened, so it applies the saved unlocks too.
  container.Bind<UnlockablesManager>().As<UnlockablesManager, IUnlockablesManager>();
  InstallExploreResultScreens(container);
  InstallHomeKingdomScreens(container);
  InstallKingdomStructures(container);
  InstallForge(container);
  InstallChallenges(container);
  // Climbs to the topmost container. If this one has no parent, the loop does not run and the
  // scene's own container is the one asked.
  Container* root = &container;
  while (root->Parent()) root = root->Parent();
  // A provider bound at the root is used as it is; the scene adds its own only when the root has
  // none, so it does not hide the shared one.
  if (!root->HasBinding<IDedOvoCycleRemainingTimeProvider>()) {
    container.Bind<DedOvoCycleRemainingTimeProvider>().As<IDedOvoCycleRemainingTimeProvider>();
  }
  InstallPopupCoordinator(container, GetScene(), KINGDOM_SCENE);
}

void GuildSceneInstaller::InstallBindings(Container& container) {
  CommonSceneInstaller::InstallCommonBindings(container, GetScene(), GUILD_SCENE,
                                              PlayerViewingContextSource::GuildScene, ContextHealthBehaviour::Heal);
  container.BindValue(EpisodeType::Guild);
  InstallEpisodeMapBindings(container, EpisodeType::Guild);
  BindEpisodeMapViews(container, GetScene());
  // The type is named here, while the kingdom and the arena leave it to the default argument.
  InstallStagePopupForwarding(container, EpisodeType::Guild);
  InstallGuildHud(container);
  InstallExploreResultScreens(container);
  InstallPopupCoordinator(container, GetScene(), GUILD_SCENE);
}

// The bench opens before any player is loaded, so it binds only what its presentations use, and nothing that starts
// with the scene.
void TestSceneInstaller::InstallBindings(Container& container) {
  // Going through ViewingContextBinder leaves out the shared features and the revive popup manager
  // that starts with them. The player provider, the chest helper and the signals, which the other
  // scenes get from the common bindings, are therefore added by hand below.
  ViewingContextBinder::Bind(container, TEST_SCENE, PlayerViewingContextSource::PlayTestController,
                             ContextHealthBehaviour::Heal);
  container.Bind<ContextPlayerProviderLocalPlayerImpl>().As<IContextPlayerProvider>();
  container.Bind<PlayerChestHelper>();
  container.BindValue(EpisodeType::Story);
  DeclareHomeSceneSignals(container);
}

void ArenaSceneInstaller::InstallBindings(Container& container) {
  CommonSceneInstaller::InstallCommonBindings(container, GetScene(), ARENA_SCENE,
                                              PlayerViewingContextSource::ArenaScene, ContextHealthBehaviour::Heal);
  // As in the home and the kingdom, the areas follow the current local player; the guild scene has
  // no such binding.
  BindRandomAreas(container);
  container.BindValue(EpisodeType::Story);
  // The arena forwards stage popups for the story without installing an episode map.
  InstallStagePopupForwarding(container);
  InstallExploreResultScreens(container);
  InstallArenaScene(container);
  InstallPopupCoordinator(container, GetScene(), ARENA_SCENE);
}

}  // namespace velmora
