/*
 * Wires the episode map into a scene in separate steps: signals and services into the container,
 * the popup found among the scene's objects, and the component names that templates are built
 * from. The services are bound per scene, except for the remembered camera positions, which go to
 * the outermost container. Scenes that have no story map can also add a forwarder for stage-popup
 * requests.
 */
#include "screens/maps_view/episode/install_episode_map.h"

#include "screens/ui/top_bar/episode_map_title_view.h"

#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "screens/maps_view/episode/episode_signals.h"
#include "screens/maps_view/episode/hud/saga_difficulty_picker_view.h"
#include "screens/maps_view/episode/hud/saga_difficulty_picker_view_model.h"
#include "screens/maps_view/episode/map/episode_map_node.h"
#include "screens/maps_view/episode/map/episode_map_view.h"
#include "screens/maps_view/episode/map/episode_map_view_model.h"
#include "screens/maps_view/episode/party/map_party.h"
#include "screens/maps_view/episode/requests/stage_popup_requests.h"
#include "screens/maps_view/episode/rewards/stage_rewards_rotation.h"
#include "screens/maps_view/episode/stage_info/quest_additional_info.h"
#include "screens/maps_view/episode/stage_info/stage_info_popup_view.h"
#include "screens/maps_view/episode/stage_info/stage_info_view_model.h"
#include "screens/maps_view/episode/unlockables/unlockable.h"
#include "screens/maps_view/story_map/story_map_view_model.h"
#include "screens/ui/motion/pinchable_scroll_rect.h"
#include "screens/ui/rewards/stage_preview_widgets.h"
#include "screens/ui/stars_bar/stars_bar_view.h"
#include "screens/ui/stars_bar/stars_progress_bar.h"

namespace velmora {

// The signals are declared before the services are bound, so that whatever subscribes to them on
// being built finds them known.
void InstallEpisodeMapBindings(Container& scene, EpisodeType episodeType) {
  // Declared here, so that the story map scene below shares them.
  scene.DeclareSignal<RequestOpenStagePopupInfoSignal>();
  scene.DeclareSignal<RequestLoadEpisodeSignal>();
  scene.DeclareSignal<RequestUnlockEpisodeSignal>();
  scene.DeclareSignal<StoryMapNodeClickedSignal>();
  scene.DeclareSignal<StageNodeClickedSignal>();
  scene.DeclareSignal<PartyArrivedAtStageNodeSignal>();
  scene.DeclareSignal<PartyArrivedAtBreadcrumbNodeSignal>();
  // The episode type is handed over as a constructor argument, so one scene's popup model serves
  // one type.
  scene.Bind<StageInfoViewModel>(episodeType);
  scene.Bind<SagaDifficultyPickerViewModel>();
  scene.Bind<StarsProgressDataManager>().As<IStarsProgressDataManager>();
  scene.Bind<StarsSegmentedProgressBarViewModel>();
  scene.Bind<StageRewardsRotation>();
  // Transient, because each map that is laid out creates its own model in EpisodeMapView::Init and
  // disposes of it when the map is destroyed; a shared one would carry the old episode's state
  // into the next.
  scene.Bind<EpisodeMapViewModel>().Transient();
  scene.Bind<NodeConnectionService>();
  // Can be asked for by its class as well as by its interface, unlike the stars' data manager
  // above, which is offered by interface.
  scene.Bind<UnlockablesManager>().As<UnlockablesManager, IUnlockablesManager>();
  // Where the player left each episode's map lasts while the game runs, over scene changes.
  Container* root = &scene;
  while (root->Parent()) root = root->Parent();
  // The loop has climbed to the container without a parent. A second scene finds the binding
  // already there and must leave it, or the remembered positions would start afresh.
  if (!root->HasBinding<EpisodeCameraPositionManager>()) root->Bind<EpisodeCameraPositionManager>();
}

void BindEpisodeMapViews(Container& scene, engine::Scene& objects) {
  // A scene without this popup simply gets no binding here.
  if (const Weak<StageInfoPopupView> popup = objects.Root().GetInChildren<StageInfoPopupView>()) {
    scene.BindReference(*popup.Get());
  }
}

// The strings are the names by which templates ask for these components, so renaming one here
// means renaming it in the templates too.
void RegisterEpisodeMapViews(engine::ComponentRegistry& views) {
  views.Add<StageNode>("StageNode");
  views.Add<BreadcrumbNode>("BreadcrumbNode");
  views.Add<EpisodeMapView>("EpisodeMapView");
  views.Add<EpisodeMapLoader>("EpisodeMapLoader");
  views.Add<StageInfoPopupView>("StageInfoPopupView");
  views.Add<QuestAdditionalInfo>("QuestAdditionalInfo");
  views.Add<RewardPreviewsList>("RewardPreviewsList");
  views.Add<ProgressBarSegmentView>("ProgressBarSegmentView");
  views.Add<StarsSegmentedProgressBarView>("StarsSegmentedProgressBarView");
  views.Add<StageEnemiesContainerView>("StageEnemiesContainerView");
  views.Add<SagaDifficultyPickerView>("SagaDifficultyPickerView");
  views.Add<EpisodeMapTitleView>("EpisodeMapTitleView");
  views.Add<Unlockable>("Unlockable");
}

void InstallStagePopupForwarding(Container& scene, std::optional<EpisodeType> servedHere) {
  // NonLazy, since the forwarder works by listening: if it waited for someone to ask for it,
  // requests could pass unheard.
  scene.Bind<StagePopupRequestForwarder>(servedHere).NonLazy();
}

}  // namespace velmora
