/*
 * Makes BattleInfoDebugHelper available to templates by name; BattleHexEditor is not registered
 * here, as MarkBoard adds it in code.
 */
#include "screens/battle_debug/install_battle_debug.h"

#include "engine/templates/component_registry.h"
#include "screens/battle_debug/battle_info_debug_helper.h"

namespace velmora {

void RegisterBattleDebugViews(ComponentRegistry& views) { views.Add<BattleInfoDebugHelper>("BattleInfoDebugHelper"); }

}  // namespace velmora
