/*
 * Makes the views of a stage's map known to the component registry and binds two services to their
 * interfaces. InstallEncounterViews takes the registry out of the container, passes it to
 * RegisterEncounterViews, and then adds the bindings. A view goes in as a type paired with a
 * string, so a new one needs its header above and a line among the others.
 */
#include "screens/maps_view/encounters/install_encounter_views.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/maps_view/encounters/announcement_banner.h"
#include "screens/maps_view/encounters/battle_event.h"
#include "screens/maps_view/encounters/class_diagram.h"
#include "screens/maps_view/encounters/explore_encounters.h"
#include "screens/maps_view/encounters/explore_screens.h"
#include "screens/maps_view/encounters/explore_state_events_handler.h"
#include "screens/maps_view/encounters/get_more_energy_popup.h"
#include "screens/maps_view/encounters/revive_heroes_popup.h"
#include "screens/maps_view/encounters/revive_screens.h"
#include "screens/maps_view/encounters/skip_time_panel.h"
#include "screens/maps_view/map_buildings/mines_manager.h"
#include "screens/maps_view/map_buildings/upgrade_building_stats.h"
#include "screens/maps_view/map_buildings/upgrade_mine_dialog.h"
#include "screens/maps_view/map_buildings/upgrade_mine_dialog_cell.h"
#include "screens/ui/rewards/attack_stats_view.h"

namespace velmora {

// The string is a literal apart from the type, so renaming a class leaves the registered name as
// it was, and the compiler reports no mismatch.
void RegisterEncounterViews(ComponentRegistry& views) {
  views.Add<BattleEvent>("BattleEvent");
  // The points at stake of an attack in the attack-and-defence arena, which the dialog shows.
  views.Add<AttackStatsView>("AttackStatsView");
  views.Add<ClassDiagram>("ClassDiagram");
  views.Add<MinesManager>("MinesManager");
  views.Add<UpgradeMineDialog>("UpgradeMineDialog");
  views.Add<UpgradeStatsManager>("UpgradeStatsManager");
  views.Add<UpgradeMineDialogCell>("UpgradeMineDialogCell");
  views.Add<UpgradeMineStats>("UpgradeMineStats");
  views.Add<UpgradeArenaTowerStats>("UpgradeArenaTowerStats");
  views.Add<UpgradeExplorationStats>("UpgradeExplorationStats");
  views.Add<UpgradeTrainingGroundsBuildingStats>("UpgradeTrainingGroundsBuildingStats");
  views.Add<ReviveHeroesPopup>("ReviveHeroesPopup");
  views.Add<ExploreEncounters>("ExploreEncounters");
  views.Add<ExploreScreens>("ExploreScreens");
  views.Add<AbandonPopup>("AbandonPopup");
  views.Add<ExploreStateEventsHandler>("ExploreStateEventsHandler");
  views.Add<GetMoreEnergyPopup>("GetMoreEnergyPopup");
  views.Add<SkipTimePanel>("SkipTimePanel");
}

void InstallEncounterViews(Container& container) {
  // The registry is resolved on the spot, so the container must be able to supply it before this
  // runs.
  RegisterEncounterViews(container.Resolve<ComponentRegistry>());
  // Binding to the interface lets callers depend on IReviveScreens without including the class
  // behind it.
  container.Bind<ReviveScreens>().As<IReviveScreens>();
  container.Bind<AnnouncementPopups>().As<IAnnouncementPopups>();
}

}  // namespace velmora
