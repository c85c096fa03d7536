/*
 * Gathers the rules of a scenery on first request and keeps them for later ones.
 * BattleRulesForTile finds the scenery of a tile and draws on that store. It appends a copy of the
 * stored rules to any league rules, so the store itself holds scenery rules alone.
 */
#include "game/battle/effects/place_battle_rules.h"

#include <algorithm>

#include "core/di/project_services_locator.h"
#include "game/arena/arena_manager.h"
#include "game/battle/effects/general_scenery_battle_rules_provider.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/maps/overworld/overworld_static_tile_data.h"

namespace velmora {

PlaceBattleRules& PlaceBattleRules::Instance() { return ProjectServicesLocator::Locate<PlaceBattleRules>(); }

const std::vector<BattleRule>& PlaceBattleRules::BattleRulesForScenary(BattleScenery scenery) {
  if (const auto known = rulesByScenery.find(scenery); known != rulesByScenery.end()) return known->second;
  std::vector<BattleRule> rules;
  for (const auto& kind : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
    // If a kind has several entries for the scenery, only the first counts.
    const auto entry = std::ranges::find(kind->scenaryStatuses, scenery, &AreaStatuses::scenary);
    if (entry != kind->scenaryStatuses.end())
      rules.push_back(BattleRule::CreateScenaryRule(kind->id, entry->statusId, entry->level));
  }
  // Has to follow the loop above, because it skips statuses that are already in the list.
  generalRules->AppendRules(scenery, rules);
  // An empty list is stored as well. The returned reference stays valid when other sceneries are
  // added, as std::map does not move its elements.
  return rulesByScenery[scenery] = std::move(rules);
}

std::vector<BattleRule> PlaceBattleRules::BattleRulesForTile(const OverworldStaticTileData* tile) {
  if (!tile) return {};
  std::vector<BattleRule> rules;
  if (tile->location.IsInOnlineMap()) rules = ArenaManager::GetLeagueRules(tile->location.mapID);
  const auto& sceneryRules = BattleRulesForScenary(TileToScenery(tile));
  rules.insert(rules.end(), sceneryRules.begin(), sceneryRules.end());
  return rules;
}

}  // namespace velmora
