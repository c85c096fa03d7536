/*
 * Walks the whole status mapping and adds a general rule for each status that lists the scenery
 * and is not in battleRules yet.
 */
#include "game/battle/effects/general_scenery_battle_rules_provider.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "game/data/places/scenery_battle_status_mapping.h"

namespace velmora {

bool GeneralSceneryBattleRulesProvider::AppendRules(BattleScenery scenery, std::vector<BattleRule>& battleRules) const {
  bool hasStatuses = false;
  for (const auto& [statusId, sceneries] : statusMapping->mapping) {
    if (!Contains(sceneries, scenery)) continue;
    // Set before the duplicate test, so the result is true even when nothing is added.
    hasStatuses = true;
    const bool isGiven = std::ranges::count(battleRules, statusId, &BattleRule::statId) > 0;
    if (!isGiven) battleRules.push_back(BattleRule::CreateGeneralScenaryRule(statusId));
  }
  return hasStatuses;
}

}  // namespace velmora
