/*
 * Names the members of the pillar configuration to an archive, each level of nesting through its
 * own Fields, and finds the configuration of a class.
 */
#include "game/heroes/pillars/pillars_config.h"

#include "core/json/archive.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/heroes/pillars/pillar_of_class.h"
#include "game/player/items/item_kinds.h"

namespace velmora {

void PillarsLevelConfig::Fields(Archive& a) {
  a("currencyType", currencyType);
  a("costToUpgrade", costToUpgrade);
  a("backgroundImageType", backgroundImageType);
  a("statModifiers", statModifiers);
}

void PillarsItemConfig::Fields(Archive& a) { a("levels", levels); }

void PillarsClassConfig::Fields(Archive& a) { a("items", items); }

const PillarsClassConfig& PillarsOfPowerConfigObject::GetClassConfig(int32_t classId) const {
  // Returns a reference into this object, so it must not outlive the configuration.
  return PillarOfClass(*this, classId);
}

void PillarsOfPowerConfigObject::Fields(Archive& a) {
  a("faith", faith);
  a("wisdom", wisdom);
  a("valor", valor);
  a("force", force);
}

void CurrencyMeta::Fields(Archive& a) {
  a("itemType", itemType);
  a("itemId", itemId);
  a("multFromBase", multFromBase);
}

// Order carries meaning: a level's currencyType is an index into this list, so moving an entry
// changes which medal that level costs.
void PillarsCurrencies::Fields(Archive& a) { a("currencies", currencies); }

}  // namespace velmora
