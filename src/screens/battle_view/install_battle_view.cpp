/*
 * Makes the battle scene known to the rest of the program. It binds BattleSceneLoader to the
 * interface by which others ask for it, then enters the scene's view types in the shared
 * ComponentRegistry, each under a name. Nothing is created for the scene itself here; the views
 * are only made available by name.
 */
#include "screens/battle_view/install_battle_view.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/battle_view/card/battle_character_card.h"
#include "screens/battle_view/card/hero_battle_cooldown_bar.h"
#include "screens/battle_view/cutscenes/cutscene_helpers.h"
#include "screens/battle_view/cutscenes/double_tap.h"
#include "screens/battle_view/cutscenes/dynamic_timeline_bind.h"
#include "screens/battle_view/cutscenes/timeline_manager.h"
#include "screens/battle_view/defeat/defeat_improvement_item.h"
#include "screens/battle_view/defeat/defeat_popup.h"
#include "screens/battle_view/heroes/battle_queue_visuals.h"
#include "screens/battle_view/heroes/battle_sequence_manager.h"
#include "screens/battle_view/heroes/hero_battle_stats.h"
#include "screens/battle_view/heroes/hero_stats_effect.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/battle_placeable_item_visuals.h"
#include "screens/battle_view/map/clickable_object.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/map/placeable_battle_objects_manager.h"
#include "screens/battle_view/scene/battle_manager.h"
#include "screens/battle_view/scene/battle_scene_installer.h"
#include "screens/battle_view/scene/battle_scene_loader.h"
#include "screens/battle_view/scene/battle_speed_scale.h"
#include "screens/battle_view/scene/board_framing.h"
#include "screens/battle_view/scene/retreat_popup.h"
#include "screens/battle_view/scene/text_blink.h"
#include "screens/figures/hero_animations.h"
#include "screens/figures/hero_effects.h"
#include "screens/ui/avatars/summarized_ability.h"
#include "screens/ui/drag/draggable_collider.h"
#include "screens/ui/drag/hero_draggable_handle.h"
#include "screens/ui/waves/disappearing_title.h"
#include "screens/ui/waves/player_wave_army_picker.h"

namespace velmora {

void InstallBattleView(Container& container) {
  container.Bind<BattleSceneLoader>().As<IBattleSceneLoader>();
  // Taken by reference, so the entries go into the container's own registry and not into a copy.
  // It has to be resolvable by the time this runs.
  auto& views = container.Resolve<ComponentRegistry>();
  // Each string repeats the name of its class letter for letter. The compiler does not compare the
  // two, so when a class is renamed its string has to be considered separately, together with
  // whatever looks the view up by it.
  views.Add<AutoBattleButton>("AutoBattleButton");
  views.Add<BattleCharacterCard>("BattleCharacterCard");
  views.Add<BattleManager>("BattleManager");
  views.Add<DefeatImprovementItem>("DefeatImprovementItem");
  views.Add<DefeatPopup>("DefeatPopup");
  views.Add<DisappearingTitle>("DisappearingTitle");
  views.Add<BattleQueueVisuals>("BattleQueueVisuals");
  views.Add<BattleSceneInstaller>("BattleSceneInstaller");
  views.Add<BattleSequenceManager>("BattleSequenceManager");
  views.Add<BattlePlaceableItemVisuals>("BattlePlaceableItemVisuals");
  views.Add<BattleSummarizedAbility>("BattleSummarizedAbility");
  views.Add<BattleSpeedScale>("BattleSpeedScale");
  views.Add<BoardFraming>("BoardFraming");
  views.Add<CameraDeviceAdjuster>("CameraDeviceAdjuster");
  views.Add<CutsceneContentLoader>("CutsceneContentLoader");
  views.Add<CutsceneHeroBinds>("CutsceneHeroBinds");
  views.Add<DoubleTapListener>("DoubleTapListener");
  views.Add<DoubleTapToSkip>("DoubleTapToSkip");
  views.Add<DynamicTimelineBind>("DynamicTimelineBind");
  // HexMapVisuals takes this component from the tile of every hex that is not blocked and
  // subscribes to its clicks, so the tile's template has to carry it.
  views.Add<ClickableObject>("ClickableObject");
  // The army screen carries its heroes with these; the draggable objects and their targets it adds by itself.
  views.Add<DraggableCollider>("DraggableCollider");
  views.Add<HeroDraggableHandle>("HeroDraggableHandle");
  // A hero's figure works as a set. HeroVisuals finds HeroAnimations on its own object and
  // receives HeroBattleStats by binding, and it needs both; it does without HeroSFX or
  // HeroParticleEffects when they are absent.
  views.Add<HeroAnimations>("HeroAnimations");
  views.Add<HeroBattleCooldownBar>("HeroBattleCooldownBar");
  views.Add<HeroBattleStats>("HeroBattleStats");
  views.Add<HeroesManager>("HeroesManager");
  views.Add<HeroParticleEffects>("HeroParticleEffects");
  views.Add<HeroSFX>("HeroSFX");
  // HeroVisuals makes these from a template of its own, one for each word or number.
  views.Add<HeroStatsEffect>("HeroStatsEffect");
  // HeroTileStandIn has no entry in this list, because HexMapVisuals adds it in code to the
  // figures it places on the board.
  views.Add<HeroVisuals>("HeroVisuals");
  views.Add<HexMapVisuals>("HexMapVisuals");
  views.Add<PlaceableBattleObjectsManager>("PlaceableBattleObjectsManager");
  views.Add<PlayerWaveArmyPicker>("PlayerWaveArmyPicker");
  views.Add<PlayerWaveArmyPickerItem>("PlayerWaveArmyPickerItem");
  views.Add<RetreatPopup>("RetreatPopup");
  views.Add<SingleHeroQueueVisuals>("SingleHeroQueueVisuals");
  views.Add<SummarizedAbility>("SummarizedAbility");
  views.Add<TextBlink>("TextBlink");
  // The hex template must carry TileVisuals, the type as which HexMapVisuals creates each tile.
  views.Add<TileObjectVisuals>("TileObjectVisuals");
  views.Add<TileVisuals>("TileVisuals");
  views.Add<TimelineManager>("TimelineManager");
}

}  // namespace velmora
