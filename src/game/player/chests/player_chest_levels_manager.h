#pragma once

#include <cstdint>
#include <utility>

#include "core/ownership/ref.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/enums/object_rarity.h"

namespace velmora {

struct ChestXpPerFaction;
struct PlayerData;

// The player's chest level with each faction, raised by opening that faction's chests.
class PlayerChestLevelsManager {
 public:
  using ChestXpPerFaction = velmora::ChestXpPerFaction;

  // Gives the record an entry for every faction that lacks one.
  explicit PlayerChestLevelsManager(Ref<PlayerData> playerData);

  // The experience that reaching the level takes; 0 outside 1 to 10.
  static int32_t ChestXpRequiredForLevel(int32_t chestLevel);
  // (0, 0) for All, which has no level.
  std::pair<int32_t, int32_t> ChestLevelAndTotalXp(ChestFaction faction) const;
  // One chest raises the level by one at most.
  void AddChestXp(ChestFaction faction, ObjectRarity chestRarity);

 private:
  Ref<ChestXpPerFaction> Find(ChestFaction faction) const;

  Ref<PlayerData> playerData;
};

}  // namespace velmora
