/*
 * Names the key under which an Archive handles each field of a status definition, and looks
 * definitions up by id.
 */
#include "game/battle/effects/character_battle_status_data.h"

#include "core/json/archive.h"
#include "game/battle/effects/character_battle_status.h"

namespace velmora {

void CharacterBattleStatusLevelData::Fields(Archive& a) {
  a("duration", duration);
  a("chance", chance);
  a("powerDiff", powerDiff);
  a("effects", effects);
}

void CharacterBattleStatusData::Fields(Archive& a) {
  a("name", name);
  a("id", id);
  a("description", description);
  a("shortName", shortName);
  a("isGood", isGood);
  a("color", color);
  a("origin", origin);
  a("reduceDurationOnTurnStart", reduceDurationOnTurnStart);
  a("shouldResetCooldown", shouldResetCooldown);
  a("levels", levels);
  a("clearsStatuses", clearsStatuses);
  a("negatesStatuses", negatesStatuses);
}

// Goes through the list in order, so the first of two definitions with one id wins. The caller
// shares the definition and gets no copy of its own.
Ref<CharacterBattleStatusData> BattleStatusesData::Find(int32_t statusId) const {
  for (const auto& status : allStatuses) {
    if (status->id == statusId) return status;
  }
  return {};
}

}  // namespace velmora
