/*
 * Turns the chest in each treasury slot into what its cell shows and what a tap on it does. Nearly
 * all of it is worked out anew from the chest's remaining time at each call, so there is no second
 * copy of the state to keep in step. An action changes the chest and fires TreasuryChangedSignal;
 * FortTreasuryViewModel hears it and refreshes its four cells, and each cell then tells its view
 * to redraw through OnRefreshRequired.
 */
#include "screens/shop/treasury/treasury_view_models.h"

#include <limits>

#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "game/data/consts/chest_consts.h"
#include "game/shop/treasury/player_chest_helper.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "game/shop/treasury/treasury_changed_signal.h"
#include "game/shop/unlockable_chest.h"

namespace velmora {

namespace {}  // namespace

Ref<TreasuryItemViewModel> TreasuryItemViewModel::Factory::Create(Ref<UnlockableChest> unlockableChest) {
  return container->Create<TreasuryItemViewModel>(std::move(unlockableChest));
}

TreasuryItemViewModel::TreasuryItemViewModel(Ref<UnlockableChest> unlockableChest)
    : unlockableChest(std::move(unlockableChest)) {}

// The rarity, faction and level getters need a chest in the slot, as they read it without a check:
// ask ShouldDisplayChest first.
ObjectRarity TreasuryItemViewModel::ChestRarity() const { return unlockableChest->Chest()->rarity; }
ChestFaction TreasuryItemViewModel::ChestFaction() const { return unlockableChest->Chest()->type; }
int32_t TreasuryItemViewModel::ChestLevel() const { return unlockableChest->Chest()->level; }

int64_t TreasuryItemViewModel::Remaining() const { return unlockableChest->GetRemainingTimeToUnlockMs(); }

// A chest that has not started shows its timer too; the timer goes once the chest is ready or the
// slot is empty.
bool TreasuryItemViewModel::ShouldDisplayTimer() const {
  return unlockableChest && (!unlockableChest->HasStartedUnlocking() || Remaining() > 0);
}

TreasuryCellState TreasuryItemViewModel::CellState() const {
  if (!unlockableChest) return TreasuryCellState::Init;
  if (!unlockableChest->HasStartedUnlocking()) return TreasuryCellState::Start;
  // Times are in milliseconds: with 1 left the chest is still in progress, with 0 it is ready.
  return Remaining() < 1 ? TreasuryCellState::Ready : TreasuryCellState::InProgress;
}

std::optional<std::string> TreasuryItemViewModel::ActionButtonText() const {
  using namespace GameConsts::Treasury;
  switch (CellState()) {
    case TreasuryCellState::Init:
      return std::nullopt;
    case TreasuryCellState::InProgress:
      return CanFreeSkip() ? FREE_SKIP : SKIP;
    case TreasuryCellState::Ready:
      return READY;
    case TreasuryCellState::Start:
      break;
  }
  // A locked chest offers to unlock only while no other chest is unlocking; otherwise it offers to
  // open now, and ActionButtonColor makes the same distinction.
  return chestManager->GetUnlockingChest() ? OPEN_NOW : UNLOCK;
}

TreasuryButtonColor TreasuryItemViewModel::ActionButtonColor() const {
  switch (CellState()) {
    case TreasuryCellState::InProgress:
      return TreasuryButtonColor::Blue;
    case TreasuryCellState::Start:
      return chestManager->GetUnlockingChest() ? TreasuryButtonColor::Green : TreasuryButtonColor::Blue;
    default:
      return TreasuryButtonColor::Green;
  }
}

bool TreasuryItemViewModel::CanFreeSkip() const {
  if (!unlockableChest || !unlockableChest->HasStartedUnlocking()) return false;
  const int64_t remaining = Remaining();
  // The limit itself counts: 300,000 ms left can be skipped, 300,001 cannot. Zero is excluded
  // because the chest is then ready and opens by itself.
  return remaining > 0 && remaining <= FREE_SKIP_MS;
}

int64_t TreasuryItemViewModel::TimerRefreshMethod() {
  // An empty slot has nothing to count down, so it reports a time that does not run out instead of
  // the zero of a finished one.
  if (!unlockableChest) return std::numeric_limits<int64_t>::max();
  if (CellState() == TreasuryCellState::Ready) return 0;
  // Once, so that the redrawn countdown, which reads this again, does not redraw the cell for ever.
  if (CanFreeSkip() && !freeSkipShown) {
    freeSkipShown = true;
    Refresh();
  }
  // Refresh above may have emptied the slot, so the chest is checked again. Whole seconds are
  // reported: 125,999 ms gives 125.
  return unlockableChest ? Remaining() / 1000 : 0;
}

void TreasuryItemViewModel::TimerFinishedMethod() { FireChanged(); }

void TreasuryItemViewModel::FireChanged() { signalBus->Fire(TreasuryChangedSignal{}); }

void TreasuryItemViewModel::ChestChanged() {
  // The cell refreshes itself first, which drops a chest that has left the treasury, and then lets
  // the rest know.
  Refresh();
  FireChanged();
}

void TreasuryItemViewModel::Refresh() {
  if (unlockableChest && !chestManager->IsInTreasury(unlockableChest)) unlockableChest.Reset();
  OnRefreshRequired();
}

// The order of the checks decides the action: an empty slot asks for more chests, a ready chest
// opens, the last five minutes are skipped for free, and only then is starting or paying
// considered.
void TreasuryItemViewModel::OnActionButtonPressed() {
  if (!unlockableChest) {
    OnEmptyItemClicked();
    return;
  }
  // A copy of its own, since the calls below can lead to Refresh, which may reset the member while
  // the chest is still in use.
  const Ref<UnlockableChest> chest = unlockableChest;
  if (chest->IsReady()) {
    chestHelper->OpenUnlockableChest(chest, ORIGIN);
    return;
  }
  if (CanFreeSkip()) {
    // The pending notification is withdrawn, since after the skip it would announce an unlock that
    // has already happened.
    chestHelper->ClearChestUnlockNotification(*chest);
    chest->SkipUnlock();
    FireChanged();
    return;
  }
  // A locked chest starts its timer when no other one runs; otherwise the player opens it at once, with keys or,
  // short of them, diamonds.
  if (!chest->HasStartedUnlocking() && chestManager->CanStartUnlockChest(chest)) {
    chest->StartUnlocking();
    if (chest->IsAllowedForNotifications()) chestHelper->RegisterChestUnlockNotification(*chest);
    FireChanged();
    return;
  }
  const Weak<TreasuryItemViewModel> self(this);
  // Holds the tapped chest itself, so that one is opened even if the cell has since been pointed
  // at another; the cell is held weakly, as it may be gone by the time the player answers.
  const auto open = [self, chest] {
    if (self) self->chestHelper->OpenUnlockableChest(chest, ORIGIN);
  };
  chestHelper->AttemptOpenChestWithKeys(*chest, open, open);
}

void FortTreasuryViewModel::CreateItems() const {
  // The loop fills the slots together, so the first one tells whether the cells exist; later calls
  // change nothing.
  if (items[0]) return;
  for (int32_t i = 0; i < SLOTS; ++i) items[i] = factory->Create(chestManager->GetChest(i));
}

void FortTreasuryViewModel::Initialize() {
  CreateItems();
  signalBus->Subscribe<TreasuryChangedSignal>(this, &FortTreasuryViewModel::Refresh);
}

void FortTreasuryViewModel::Dispose() { signalBus->UnsubscribeAll<TreasuryChangedSignal>(this); }

Ref<TreasuryItemViewModel> FortTreasuryViewModel::GetViewModelForItem(int32_t index) const {
  // Valid indexes are 0 to 3; a 4 is logged and gets an empty Ref, which the caller has to check.
  if (index < 0 || index >= SLOTS) {
    VortisanLogger::LogError(Format("Trying to get bigger index chest than supported in treasury ({0})", index));
    return {};
  }
  CreateItems();
  return items[index];
}

// Unlike Refresh, this hands each cell the chest now in its slot, which also lets the free skip be
// announced again. Refresh can only empty a cell, so a newly won chest appears after the next
// Rearrange.
void FortTreasuryViewModel::Rearrange() {
  CreateItems();
  for (int32_t i = 0; i < SLOTS; ++i) {
    items[i]->SetUnlockableChest(chestManager->GetChest(i));
    items[i]->Refresh();
  }
}

void FortTreasuryViewModel::Refresh() {
  CreateItems();
  for (const auto& item : items) item->Refresh();
}

}  // namespace velmora
