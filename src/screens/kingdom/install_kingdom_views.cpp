/*
 * Fills the kingdom's two containers and the component registry. The project container gets the
 * sprite provider and the play modes manager, which the castle overview and the HUD's view model
 * take by injection; the scene container gets the signals, the view models of the HUD, bubbles and
 * castle, and those of eight buildings. The structure provider is built from these eight and
 * creates mines and expeditions on request. The registry maps names to the view types, several of
 * which inject the view models bound here.
 */
#include "screens/kingdom/install_kingdom_views.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "game/progress/unlocks/play_modes_manager.h"
#include "screens/kingdom/bubbles/kingdom_bubbles.h"
#include "screens/kingdom/castle_screens.h"
#include "screens/kingdom/kingdom_hud.h"
#include "screens/kingdom/kingdom_structure.h"
#include "screens/kingdom/kingdom_structure_sprite_provider.h"
#include "screens/kingdom/kingdom_structure_view_models.h"
#include "screens/kingdom/level_up/castle_level_up.h"
#include "screens/kingdom/play_modes/play_modes_view.h"

namespace velmora {

void InstallKingdomProject(Container& project) {
  project.Bind<KingdomStructureSpriteProvider>().As<IKingdomStructureSpriteProvider>();
  project.Bind<PlayModesManager>().As<IPlayModesManager>();
}

void InstallKingdomStructures(Container& scene) {
  // KingdomScreenHUDView subscribes to both signals on the scene's bus while it is enabled, one to
  // open a screen and one to focus on a building.
  scene.DeclareSignal<KingdomSceneOpenScreenRequestedSignal>();
  scene.DeclareSignal<RequestFocusOnKingdomStructureSignal>();
  scene.Bind<KingdomScreenHUDViewModel>();
  scene.Bind<PlayModesListItemViewModelProvider>();
  scene.Bind<QuestsBubbleViewModel>().As<QuestsBubbleViewModel, IQuestsBubbleViewModel>();
  scene.Bind<SeasonBubbleViewModel>().As<SeasonBubbleViewModel, ISeasonBubbleViewModel>();
  // Bound as IInitializable too, so that it can be resolved as one; the two bubbles above are
  // bound without that.
  scene.Bind<SeasonalBrewsBubbleViewModel>()
      .As<SeasonalBrewsBubbleViewModel, ISeasonalBrewsBubbleViewModel, IInitializable>();
  scene.Bind<CastleOverviewScreenViewModel>();
  scene.Bind<CastleUpgradeScreenViewModel>();
  scene.Bind<CastleLevelUpAnimationUIController>().As<ICastleLevelUpAnimationUIController>();
  // The eight bindings from here to the daily diamonds share one interface, by which ResolveAll
  // below gathers them. A building bound under its own type alone would not reach the provider.
  scene.Bind<KingdomStructureViewModelTreasury>().As<IKingdomStructureViewModel>();
  scene.Bind<KingdomStructureViewModelForge>().As<IKingdomStructureViewModel>();
  scene.Bind<KingdomStructureViewModelDedOvoArena>().As<IKingdomStructureViewModel>();
  scene.Bind<KingdomStructureViewModelAscensionAltar>().As<IKingdomStructureViewModel>();
  scene.Bind<KingdomStructureViewModelTrainingGrounds>().As<IKingdomStructureViewModel>();
  scene.Bind<KingdomStructureViewModelPillarsOfPower>().As<IKingdomStructureViewModel>();
  scene.Bind<KingdomStructureViewModelCastle>().As<IKingdomStructureViewModel>();
  scene.Bind<KingdomStructureViewModelDailyDiamonds>().As<IKingdomStructureViewModel>();
  scene
      .BindMethod<KingdomStructureViewModelProvider>([](Container& container) {
        // The two functions below are handed to the provider and can run after this one has
        // returned, so they capture the container weakly and do not keep it alive.
        const Weak<Container> owner = &container;
        return MakeRef<KingdomStructureViewModelProvider>(
            container.ResolveAll<IKingdomStructureViewModel>(),
            [owner](OverworldLocation location, KingdomStructureMineType mineType) {
              // A mine is made for a location and a type that are known only when it is asked for,
              // so it is created through the container and is not in the gathered list.
              // Expeditions follow the same way.
              return owner->Create<KingdomStructureViewModelMine>(location, mineType);
            },
            [owner](OverworldLocation location, KingdomStructureExpeditionType expeditionType) {
              return owner->Create<KingdomStructureViewModelExpedition>(location, expeditionType);
            });
      })
      .As<IKingdomStructureViewModelProvider>();
}

void RegisterKingdomViews(engine::ComponentRegistry& views) {
  // Each key is a literal that spells its type's name, so renaming a class in code does not carry
  // the key along.
  views.Add<KingdomStructure>("KingdomStructure");
  views.Add<KingdomScreenHUDView>("KingdomScreenHUDView");
  views.Add<KingdomScreenFocusableObjects>("KingdomScreenFocusableObjects");
  views.Add<CastleOverviewScreen>("CastleOverviewScreen");
  views.Add<CastleScreenMissionListItem>("CastleScreenMissionListItem");
  views.Add<CastleUpgradeScreen>("CastleUpgradeScreen");
  views.Add<CastleScreenBenefitListItem>("CastleScreenBenefitListItem");
  views.Add<UpgradeableKingdomStructure>("UpgradeableKingdomStructure");
  views.Add<UpgradeableKingdomStructurePrefab>("UpgradeableKingdomStructurePrefab");
  views.Add<KingdomStructureDailyDiamonds>("KingdomStructureDailyDiamonds");
  views.Add<KingdomStructureMine>("KingdomStructureMine");
  views.Add<KingdomStructureExpedition>("KingdomStructureExpedition");
  views.Add<KingdomStructureLockedIndication>("KingdomStructureLockedIndication");
  views.Add<KingdomStructureNewIndication>("KingdomStructureNewIndication");
  views.Add<KingdomStructureCharactersContainer>("KingdomStructureCharactersContainer");
  views.Add<PlayModesView>("PlayModesView");
  views.Add<CastleLevelUpAnimationView>("CastleLevelUpAnimationView");
  views.Add<CastleLevelUpSceneInstaller>("CastleLevelUpSceneInstaller");
  views.Add<QuestsBubbleView>("QuestsBubbleView");
  views.Add<SeasonBubbleView>("SeasonBubbleView");
  views.Add<SeasonalBrewsBubbleView>("SeasonalBrewsBubbleView");
  views.Add<PlayModesListItem>("PlayModesListItem");
  views.Add<StoryPlayModeListItem>("StoryPlayModeListItem");
  views.Add<StoryPlayModeEpisodePage>("StoryPlayModeEpisodePage");
}

}  // namespace velmora
