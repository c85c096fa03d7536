#include "screens/kingdom/install_kingdom_views.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/kingdom/castle_screens.h"
#include "screens/kingdom/kingdom_hud.h"
#include "screens/kingdom/kingdom_structure.h"
#include "screens/kingdom/kingdom_structure_sprite_provider.h"
#include "screens/kingdom/kingdom_structure_view_models.h"

namespace velmora {

void InstallKingdomProject(Container& project) {
  project.Bind<KingdomStructureSpriteProvider>().As<IKingdomStructureSpriteProvider>();
}

void InstallKingdomStructures(Container& scene) {
  scene.DeclareSignal<KingdomSceneOpenScreenRequestedSignal>();
  scene.DeclareSignal<RequestFocusOnKingdomStructureSignal>();
  scene.Bind<CastleOverviewScreenViewModel>();
  scene.Bind<CastleUpgradeScreenViewModel>();
  scene.Bind<KingdomStructureViewModelTreasury>().As<IKingdomStructureViewModel>();
  scene.Bind<KingdomStructureViewModelForge>().As<IKingdomStructureViewModel>();
  scene.Bind<KingdomStructureViewModelDedOvoArena>().As<IKingdomStructureViewModel>();
  scene.Bind<KingdomStructureViewModelAscensionAltar>().As<IKingdomStructureViewModel>();
  scene.Bind<KingdomStructureViewModelTrainingGrounds>().As<IKingdomStructureViewModel>();
  scene.Bind<KingdomStructureViewModelPillarsOfPower>().As<IKingdomStructureViewModel>();
  scene.Bind<KingdomStructureViewModelCastle>().As<IKingdomStructureViewModel>();
  scene
      .BindMethod<KingdomStructureViewModelProvider>([](Container& container) {
        const Weak<Container> owner = &container;
        return MakeRef<KingdomStructureViewModelProvider>(
            container.ResolveAll<IKingdomStructureViewModel>(),
            [owner](OverworldLocation location, KingdomStructureMineType mineType) {
              return owner->Create<KingdomStructureViewModelMine>(location, mineType);
            },
            [owner](OverworldLocation location, KingdomStructureExpeditionType expeditionType) {
              return owner->Create<KingdomStructureViewModelExpedition>(location, expeditionType);
            });
      })
      .As<IKingdomStructureViewModelProvider>();
}

void RegisterKingdomViews(engine::ComponentRegistry& views) {
  views.Add<KingdomStructure>("KingdomStructure");
  views.Add<KingdomScreenHUDView>("KingdomScreenHUDView");
  views.Add<KingdomScreenFocusableObjects>("KingdomScreenFocusableObjects");
  views.Add<CastleOverviewScreen>("CastleOverviewScreen");
  views.Add<CastleScreenMissionListItem>("CastleScreenMissionListItem");
  views.Add<CastleUpgradeScreen>("CastleUpgradeScreen");
  views.Add<UpgradeableKingdomStructure>("UpgradeableKingdomStructure");
  views.Add<KingdomStructureMine>("KingdomStructureMine");
  views.Add<KingdomStructureExpedition>("KingdomStructureExpedition");
  views.Add<KingdomStructureLockedIndication>("KingdomStructureLockedIndication");
  views.Add<KingdomStructureNewIndication>("KingdomStructureNewIndication");
  views.Add<KingdomStructureCharactersContainer>("KingdomStructureCharactersContainer");
}

}  // namespace velmora
