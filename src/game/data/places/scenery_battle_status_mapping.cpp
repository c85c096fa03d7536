/*
 * Archives the table that links each battle status id to a list of sceneries.
 */
#include "game/data/places/scenery_battle_status_mapping.h"

#include "core/json/archive.h"

namespace velmora {

void BattleStatusIdToSceneries::Fields(Archive& a) {
  a("battleStatusId", battleStatusId);
  a("sceneries", sceneries);
}

void SceneryBattleStatusMapping::Fields(Archive& a) { a("mapping", mapping); }

}  // namespace velmora
