/*
 * Fills a component registry with the classes of the explore scene, each under a text name equal
 * to its class name. It keeps no state and creates no components; it only tells the registry which
 * type belongs to a name. The entries run from the scene's installer through map, party and camera
 * to the HUD and the effects, and the shared motion components are added last.
 */
#include "screens/maps_view/explore/install_explore_views.h"

#include "engine/templates/component_registry.h"
#include "screens/maps_view/explore/auto/auto_explore_buttons.h"
#include "screens/maps_view/explore/camera/center_on_party_button.h"
#include "screens/maps_view/explore/camera/overworld_camera.h"
#include "screens/maps_view/explore/effects/overworld_map_sfx.h"
#include "screens/maps_view/explore/effects/overworld_tile_effects_manager.h"
#include "screens/maps_view/explore/explore_map_visuals.h"
#include "screens/maps_view/explore/explore_scene_installer.h"
#include "screens/maps_view/explore/hud/explore_hud.h"
#include "screens/maps_view/explore/hud/loot_bag.h"
#include "screens/maps_view/explore/hud/stage_state_progress.h"
#include "screens/maps_view/explore/hud/target_direction.h"
#include "screens/maps_view/explore/hud/target_direction_arrow.h"
#include "screens/maps_view/explore/map/explore_shroud.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"
#include "screens/maps_view/explore/map/single_cloud_visuals.h"
#include "screens/maps_view/explore/map/tile_kinds.h"
#include "screens/maps_view/explore/party/overworld_bubble.h"
#include "screens/maps_view/explore/party/overworld_hero_path.h"
#include "screens/maps_view/explore/party/overworld_party.h"
#include "screens/maps_view/explore/party/party_movement.h"
#include "screens/maps_view/explore/utils/explore_animations.h"
#include "screens/ui/motion/motion_components.h"

namespace velmora {

// The names are plain text that the compiler does not compare with the classes, so renaming a
// class leaves its string as it was, and whatever refers to the string has to change together with
// it. A new component of this scene needs a line here to be known by name.
void RegisterExploreViews(engine::ComponentRegistry& views) {
  views.Add<ExploreSceneInstaller>("ExploreSceneInstaller");
  views.Add<OverworldMapTilesManager>("OverworldMapTilesManager");
  views.Add<ExploreShroud>("ExploreShroud");
  views.Add<OverworldMapTileStructure>("OverworldMapTileStructure");
  views.Add<OverworldMapTileParty>("OverworldMapTileParty");
  views.Add<OverworldMapTileCollectible>("OverworldMapTileCollectible");
  views.Add<OverworldMapTileFog>("OverworldMapTileFog");
  views.Add<OverworldMapTileGeneral>("OverworldMapTileGeneral");
  views.Add<SingleCloudVisuals>("SingleCloudVisuals");
  views.Add<TileFogVisuals>("TileFogVisuals");
  views.Add<OverworldParty>("OverworldParty");
  views.Add<OverworldBubble>("OverworldBubble");
  views.Add<PartyMovement>("PartyMovement");
  views.Add<OverworldHeroPath>("OverworldHeroPath");
  views.Add<HeroPathMark>("HeroPathMark");
  views.Add<OverworldCamera>("OverworldCamera");
  views.Add<CenterOnPartyButton>("CenterOnPartyButton");
  views.Add<ExploreMapVisuals>("ExploreMapVisuals");
  views.Add<ExploreHudManager>("ExploreHudManager");
  views.Add<ExploreHudAbadon>("ExploreHudAbadon");
  views.Add<ExploreStagePanel>("ExploreStagePanel");
  views.Add<StageStateProgressOrchestrator>("StageStateProgressOrchestrator");
  // One entry serves both progress panels: the orchestrator holds two links to this type, and each
  // view has its own view model.
  views.Add<StageStateProgressView>("StageStateProgressView");
  views.Add<ExploreAnimations>("ExploreAnimations");
  views.Add<AnimatedSwordsView>("AnimatedSwordsView");
  views.Add<AutoToggleButtonView>("AutoToggleButtonView");
  views.Add<SpeedToggleButtonView>("SpeedToggleButtonView");
  views.Add<AutoExploreButton>("AutoExploreButton");
  views.Add<SpeedBoostButton>("SpeedBoostButton");
  // The arrow passes its target's middle and bounds on to a linked TargetDirection, so it depends
  // on the next entry as well.
  views.Add<TargetDirectionArrow>("TargetDirectionArrow");
  views.Add<TargetDirection>("TargetDirection");
  views.Add<InventoryBag>("InventoryBag");
  // Only the popup itself is listed: its view model is not a component and reaches it by
  // injection.
  views.Add<LootBagView>("LootBagView");
  views.Add<OverworldTileEffectsManager>("OverworldTileEffectsManager");
  views.Add<OverworldTileEffectConfig>("OverworldTileEffectConfig");
  views.Add<OverworldMapSFX>("OverworldMapSFX");
  RegisterMotionComponents(views);
}

}  // namespace velmora
