#pragma once

#include "core/di/inject.h"
#include "game/save/chests/unlockable_chests_data.h"
#include "game/shop/unlockable_chest.h"

namespace velmora {

class IGameProgressManager;
class ILocalPlayerProvider;
class IProjectContextSignalBus;
struct PlayerData;

// The treasury's slots. Only one chest unlocks at a time. An answer is empty when there is no such chest.
class PlayerChestManager {
 public:
  UnlockableChestsData& ChestData() const;
  int32_t ChestCount() const;
  bool HasRoomForChest() const;
  Ref<UnlockableChest> GetChest(int32_t index) const;
  Ref<UnlockableChest> GetUnlockingChest() const;
  Ref<UnlockableChest> GetReadyChest() const;
  // The one that stands for the treasury: ready before unlocking before locked, then the rarest, then the first.
  Ref<UnlockableChest> GetBestChest() const;
  static int32_t GetChestSortScore(UnlockableChest& unlockableChest);
  bool HasChestOfFaction(ChestFaction chestFaction) const;
  bool IsInTreasury(const Ref<UnlockableChest>& unlockableChest) const;
  bool CanStartUnlockChest(const Ref<UnlockableChest>& unlockableChest) const;

  // A full treasury reports an error and takes nothing.
  Ref<UnlockableChest> AddChest(Ref<PlayerChest> chest);
  Ref<UnlockableChest> AddUnlockableChest(Ref<UnlockableChest> unlockableChest);
  // Applies the tutorial's rules to a won chest, and stores it if there is room. It is returned either way.
  Ref<UnlockableChest> AddWonChest(Ref<PlayerChest> chest);
  void RemoveChestIfExists(Ref<UnlockableChest> unlockableChest);

  bool ShouldConvertChestToTutorialCommon() const;
  void MarkGivenTutorialUnCommonChest();
  bool ShouldAddApplyTutorialTimeToChest() const;
  void MarkGivenTutorialChest();

 private:
  PlayerData& Data() const;

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IProjectContextSignalBus> signalBus;
  Inject<IGameProgressManager> gameProgress;
};

}  // namespace velmora
