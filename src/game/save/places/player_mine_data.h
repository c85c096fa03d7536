#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/data/economy/mines_static_data.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/maps/overworld/overworld_object.h"

namespace velmora {

class Archive;
struct CharacterData;

VELMORA_ENUM(MineStatus, Locked = 0, NotWorking = 1, Working = 2, Contested = 3, Init = 4, Offline = 5);

// A mine that the player has found or holds.
struct PlayerMineData {
  OverworldLocation location;
  MineStatus status = MineStatus::Locked;
  int32_t level = 0;
  int64_t guardStartedTime = 0;
  int32_t savedCurrencyToCollect = 0;
  int64_t lastCollectedTime = 0;
  OverworldObject mineType = OverworldObject::Empty;
  std::string ownerUserId;
  // The guards.
  std::vector<Ref<CharacterData>> characters;
  // The rest concerns online mines only.
  int64_t lastOnlineUpdate = 0;
  int64_t shieldEndTime = 0;
  int64_t protectionEndTime = 0;
  std::string lockedByUserId;
  int32_t protectionItemCount = 0;
  std::string onlineCycleId;

  PlayerMineData() = default;
  explicit PlayerMineData(const MinesStaticData::Data& mineStaticData) { ResetMineData(mineStaticData); }

  // Back to how the map defines it: no owner, no guards, no produce.
  void ResetMineData(const MinesStaticData::Data& mineStaticData);

  void Fields(Archive& a);
};

}  // namespace velmora
