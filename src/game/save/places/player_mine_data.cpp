/*
 * Returns a mine to its static definition and binds all its members to archive keys.
 */
#include "game/save/places/player_mine_data.h"

#include "core/json/archive.h"
#include "game/data/heroes/character_data.h"

namespace velmora {

// The wipe has to come first, since it would undo the assignments after it. Status becomes Init,
// not the Locked of a default record, and both user ids, the guards and the times are cleared.
void PlayerMineData::ResetMineData(const MinesStaticData::Data& mineStaticData) {
  *this = PlayerMineData();
  status = MineStatus::Init;
  location = mineStaticData.location;
  level = mineStaticData.level;
  mineType = mineStaticData.mineType;
}

void PlayerMineData::Fields(Archive& a) {
  a("location", location);
  a("status", status);
  a("level", level);
  a("guardStartedTime", guardStartedTime);
  a("savedCurrencyToCollect", savedCurrencyToCollect);
  a("lastCollectedTime", lastCollectedTime);
  a("mineType", mineType);
  a("ownerUserId", ownerUserId);
  a("characters", characters);
  a("lastOnlineUpdate", lastOnlineUpdate);
  a("shieldEndTime", shieldEndTime);
  a("protectionEndTime", protectionEndTime);
  a("lockedByUserId", lockedByUserId);
  a("protectionItemCount", protectionItemCount);
  a("onlineCycleId", onlineCycleId);
}

}  // namespace velmora
