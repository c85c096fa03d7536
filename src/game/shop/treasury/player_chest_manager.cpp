/*
 * Keeps the chests of the treasury's slots in the local player's saved data and answers questions
 * about them. The data is fetched through the local player on each call, so nothing is cached here
 * and a change lands directly in that player's data. Additions go through AddUnlockableChest,
 * which guards the slot limit, and both an addition and an actual removal fire
 * TreasuryChangedSignal. Chests that are won pass through the tutorial's rules first.
 */
#include "game/shop/treasury/player_chest_manager.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "game/data/consts/chest_consts.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/treasury/treasury_changed_signal.h"
#include "game/tutorials/tutorial_type.h"

namespace velmora {

namespace {

using Chest = Ref<UnlockableChest>;

constexpr int32_t TUTORIAL_UNCOMMON_CHESTS = 2;
constexpr int32_t UNLOCKING_SCORE = 1000;
constexpr int32_t READY_SCORE = 2000;

}  // namespace

PlayerData& PlayerChestManager::Data() const { return localPlayerProvider->LocalPlayer()->Data(); }

UnlockableChestsData& PlayerChestManager::ChestData() const { return *Data().unlockableChestsData; }

int32_t PlayerChestManager::ChestCount() const { return Count(ChestData().unlockableChests); }

bool PlayerChestManager::HasRoomForChest() const { return ChestCount() < GameConsts::Chests::Unlock::TREASURY_SLOTS; }

Chest PlayerChestManager::GetChest(int32_t index) const {
  // An index outside the list gives an empty answer instead of reading past the end.
  return HasIndex(ChestData().unlockableChests, index) ? ChestData().unlockableChests[index] : nullptr;
}

Chest PlayerChestManager::GetUnlockingChest() const {
  // IsUnlocking reads the timer, which restarts a started frozen chest.
  return Find(ChestData().unlockableChests, [](const Chest& chest) { return chest->IsUnlocking(); });
}

Chest PlayerChestManager::GetReadyChest() const {
  return Find(ChestData().unlockableChests, [](const Chest& chest) { return chest->IsReady(); });
}

Chest PlayerChestManager::GetBestChest() const {
  if (ChestCount() == 0) return {};
  return MaxBy(ChestData().unlockableChests, [](const Chest& chest) { return GetChestSortScore(*chest); });
}

int32_t PlayerChestManager::GetChestSortScore(UnlockableChest& unlockableChest) {
  // The steps of 1000 keep progress ahead of rarity as long as rarity indexes stay below 1000. A
  // ready chest of index 0 scores 2000, an unlocking one of index 4 scores 1004, and a locked one
  // of index 4 scores 4.
  const int32_t progress = unlockableChest.IsReady()       ? READY_SCORE
                           : unlockableChest.IsUnlocking() ? UNLOCKING_SCORE
                                                           : 0;
  return progress + RarityIndex(unlockableChest.Chest()->rarity);
}

bool PlayerChestManager::HasChestOfFaction(ChestFaction chestFaction) const {
  return Exists(ChestData().unlockableChests, [&](const Chest& chest) { return chest->Chest()->type == chestFaction; });
}

bool PlayerChestManager::IsInTreasury(const Chest& unlockableChest) const {
  return Contains(ChestData().unlockableChests, unlockableChest);
}

bool PlayerChestManager::CanStartUnlockChest(const Chest& unlockableChest) const {
  // A chest that already has a slot may start even in a full treasury; one from outside needs a
  // free slot. Either way, a chest that is still unlocking blocks the start.
  return !GetUnlockingChest() && (HasRoomForChest() || IsInTreasury(unlockableChest));
}

Chest PlayerChestManager::AddChest(Ref<PlayerChest> chest) {
  return AddUnlockableChest(MakeRef<UnlockableChest>(std::move(chest)));
}

Chest PlayerChestManager::AddUnlockableChest(Chest unlockableChest) {
  if (!HasRoomForChest()) {
    VortisanLogger::LogReportedError("Trying to add a chest when there are no free slots");
    return {};
  }
  ChestData().unlockableChests.push_back(unlockableChest);
  signalBus->Fire<TreasuryChangedSignal>();
  return unlockableChest;
}

Chest PlayerChestManager::AddWonChest(Ref<PlayerChest> chest) {
  if (ShouldConvertChestToTutorialCommon()) {
    // The rarity has to change before the UnlockableChest is made, because its constructor derives
    // the unlock time from it.
    chest->rarity = ObjectRarity::Uncommon;
    MarkGivenTutorialUnCommonChest();
  }
  Chest won = MakeRef<UnlockableChest>(chest);
  if (ShouldAddApplyTutorialTimeToChest()) {
    // Replaces the chest made above with one that has the tutorial's time and a frozen timer. Both
    // wrap the same PlayerChest, so it is not moved away earlier.
    won = MakeRef<UnlockableChest>(chest, GameConsts::Chests::Unlock::TUTORIAL_CHEST_UNLOCK_TIME_MS,
                                   /*shouldFreezeTime=*/true);
    MarkGivenTutorialChest();
  }
  // Checking here keeps a full treasury from being reported as an error. The tutorial marks above
  // are set even when the chest is not stored.
  if (HasRoomForChest()) AddUnlockableChest(won);
  return won;
}

void PlayerChestManager::RemoveChestIfExists(Chest unlockableChest) {
  // Removing a chest that is not there changes nothing and fires no signal.
  if (RemoveFirst(ChestData().unlockableChests, unlockableChest)) signalBus->Fire<TreasuryChangedSignal>();
}

bool PlayerChestManager::ShouldConvertChestToTutorialCommon() const {
  // Counts 0 and 1 convert the chest and 2 does not, so the first two won chests become Uncommon.
  return Data().tutorialCommonChestsGiven < TUTORIAL_UNCOMMON_CHESTS;
}

void PlayerChestManager::MarkGivenTutorialUnCommonChest() { ++Data().tutorialCommonChestsGiven; }

bool PlayerChestManager::ShouldAddApplyTutorialTimeToChest() const {
  // Applies once per player, and only between the completion of Treasury1 and that of Treasury2.
  return !Data().didGiveTutorialChest && gameProgress->DidCompleteTutorial(TutorialType::Treasury1) &&
         !gameProgress->DidCompleteTutorial(TutorialType::Treasury2);
}

void PlayerChestManager::MarkGivenTutorialChest() { Data().didGiveTutorialChest = true; }

}  // namespace velmora
