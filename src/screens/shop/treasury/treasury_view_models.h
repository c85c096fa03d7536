#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "core/text/enum.h"
#include "game/save/chests/player_chest.h"

namespace velmora {

class Container;
class IProjectContextSignalBus;
class PlayerChestHelper;
class PlayerChestManager;
class UnlockableChest;

// What a treasury cell or the HUD button shows: an empty slot, a locked chest, one unlocking, one ready.
VELMORA_ENUM(TreasuryCellState, Init = 0, Start = 1, InProgress = 2, Ready = 3);
VELMORA_ENUM(TreasuryButtonColor, Green = 0, Blue = 1);

// One treasury slot, as its cell shows it and answers a tap.
class TreasuryItemViewModel : public Tracked {
 public:
  static constexpr int64_t FREE_SKIP_MS = 300'000;
  // Where the treasury's chests are opened from, for the presentation and the reports.
  static constexpr char ORIGIN[] = "Treasury";

  // Makes cells with the services of the scene.
  class Factory {
   public:
    explicit Factory(Container& container) : container(&container) {}
    Ref<TreasuryItemViewModel> Create(Ref<UnlockableChest> unlockableChest);

   private:
    Container* container;
  };

  explicit TreasuryItemViewModel(Ref<UnlockableChest> unlockableChest = {});

  bool ShouldDisplayChest() const { return static_cast<bool>(unlockableChest); }
  ObjectRarity ChestRarity() const;
  ChestFaction ChestFaction() const;
  int32_t ChestLevel() const;
  bool ShouldDisplayTimer() const;
  TreasuryCellState CellState() const;
  std::optional<std::string> ActionButtonText() const;
  TreasuryButtonColor ActionButtonColor() const;
  bool CanFreeSkip() const;
  // Seconds for the countdown: at the last five minutes it turns the button to a free skip.
  int64_t TimerRefreshMethod();
  void TimerFinishedMethod();

  const Ref<UnlockableChest>& Chest() const { return unlockableChest; }
  void SetUnlockableChest(Ref<UnlockableChest> chest) {
    unlockableChest = std::move(chest);
    freeSkipShown = false;
  }
  // A chest that has left the treasury leaves its cell empty.
  void Refresh();
  void OnActionButtonPressed();
  // After the chest was started or opened elsewhere, such as from its preview.
  void ChestChanged();

  Event<> OnRefreshRequired;
  Event<> OnEmptyItemClicked;

 private:
  int64_t Remaining() const;
  void FireChanged();

  Ref<UnlockableChest> unlockableChest;
  bool freeSkipShown = false;
  Inject<PlayerChestManager> chestManager;
  Inject<PlayerChestHelper> chestHelper;
  Inject<IProjectContextSignalBus> signalBus;
};

// The four cells of the treasury popup.
class FortTreasuryViewModel : public IInitializable, public IDisposable, public Tracked {
 public:
  static constexpr int32_t SLOTS = 4;

  void Initialize() override;
  void Dispose() override;

  // Empty, with an error, past the last slot.
  Ref<TreasuryItemViewModel> GetViewModelForItem(int32_t index) const;
  // Points the cells at the slots again, so the chests stand together from the first slot.
  void Rearrange();
  void Refresh();

 private:
  // The scene's views may ask for their cells before the scene has started its services.
  void CreateItems() const;

  Inject<TreasuryItemViewModel::Factory> factory;
  Inject<PlayerChestManager> chestManager;
  Inject<IProjectContextSignalBus> signalBus;
  mutable std::array<Ref<TreasuryItemViewModel>, SLOTS> items;
};

}  // namespace velmora
