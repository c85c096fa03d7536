/*
 * Adds the bench's components to the view registry under fixed names, then passes the same
 * registry on for the battle debug views, so one call from outside brings in both groups.
 */
#include "screens/developer/install_developer_views.h"

#include "engine/templates/component_registry.h"
#include "screens/battle_debug/install_battle_debug.h"
#include "screens/developer/game_loading_tests_script.h"
#include "screens/developer/power_calc.h"
#include "screens/developer/session_analizer.h"
#include "screens/developer/test_scene_script.h"

namespace velmora {

void RegisterDeveloperViews(ComponentRegistry& views) {
  views.Add<testSceneScript>("testSceneScript");
  views.Add<GameLoadingTestsScript>("GameLoadingTestsScript");
  views.Add<PowerCalc>("PowerCalc");
  views.Add<SessionAnalizer>("SessionAnalizer");
  RegisterBattleDebugViews(views);
}

}  // namespace velmora
