/*
 * Works out on demand what a mine has produced, from its timestamps, its level and the amount
 * banked in mineData; no running total is kept. Collected must read that amount before
 * ResetAvailableGold, which empties the bank and restarts the clock. The same code also handles
 * level changes and the price of the next level.
 */
#include <algorithm>

#include "core/di/project_services_locator.h"
#include "core/math/mathf.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/player/tiles/tile_economy.h"
#include "game/player/tiles/tile_economy_system.h"
#include "game/progress/kingdom/building_type.h"
#include "game/progress/mines/mine.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"

namespace velmora {

namespace {

// So soon after a collection, only what was banked can be collected.
constexpr int32_t COLLECT_PAUSE_SECONDS = 10;

const ITileEconomy& EconomyOf(const Mine& mine) { return TileEconomySystem::GetTileEconomy(mine.MineType()); }

}  // namespace

int32_t Mine::MaxCurrencyToHold() const {
  return MineType() == OverworldObject::Empty ? 0 : EconomyOf(*this).MaxToCollect(Level());
}

int32_t Mine::CurrencyToCollect() const {
  const float produced = EconomyOf(*this).ValueToCollect(Level(), static_cast<float>(CurrecnySecondsToCollect()));
  // Added in 64 bits so that a large output and a large bank cannot overflow, and a negative bank
  // counts as 0. With 120 produced, 30 banked and room for 140, the result is 140.
  const int64_t total = int64_t{RoundToInt(produced)} + std::max(0, mineData->savedCurrencyToCollect);
  return Clamp(SaturateToInt(total), 0, MaxCurrencyToHold());
}

float Mine::CurrencyToCollectPercentsOutOfTotal() const {
  return InverseLerp(0, static_cast<float>(MaxCurrencyToHold()), static_cast<float>(CurrencyToCollect()));
}

DateTime Mine::AccumulateStartLocalTime() const {
  // The later of the two moments counts: a mine collected at 1000 but guarded from 1600 produces
  // from 1600.
  return LocalTimeFromTimestamp(std::max(mineData->lastCollectedTime, mineData->guardStartedTime));
}

int32_t Mine::CurrecnySecondsToCollect() const {
  // In any other status no time counts, yet what was banked can still be collected.
  if (Status() != MineStatus::Working && Status() != MineStatus::Contested) return 0;
  const TimeSpan elapsed = TimeProvider().Now().ToUniversalTime() - AccumulateStartLocalTime().ToUniversalTime();
  // A start later than the present clock gives 0 rather than a negative time.
  return std::max(0, RoundToInt(elapsed.TotalSeconds()));
}

int32_t Mine::TimeToMaxGold() const {
  const auto missing = static_cast<float>(MaxCurrencyToHold() - CurrencyToCollect());
  // Seconds left at the output of one second: 300 missing at 0.5 a second takes 600.
  return RoundToInt(missing / EconomyOf(*this).ValueToCollect(Level(), 1));
}

bool Mine::IsOfflineAndFull() const {
  return !IsOnlineMine() && Status() != MineStatus::Locked && Status() != MineStatus::Init && TimeToMaxGold() == 0;
}

bool Mine::AllowCollect() const {
  // The tenth second is still paused, and a single banked unit lifts the pause.
  const bool isPaused = LocalSecondsSinceTimestamp(mineData->lastCollectedTime) <= COLLECT_PAUSE_SECONDS &&
                        mineData->savedCurrencyToCollect < 1;
  return IsCollectable() && CurrencyToCollect() > 0 && !isPaused;
}

bool Mine::ShouldAllowCollectFromKingdom() const {
  return IsCollectable() && CurrencyToCollectPercentsOutOfTotal() > MIN_PERCENTS_TO_COLLECT_FROM_KINGDOM;
}

int32_t Mine::Collected() {
  const int32_t amount = CurrencyToCollect();
  attemptingToCollect = false;
  ResetAvailableGold();
  return amount;
}

void Mine::ResetAvailableGold() {
  mineData->savedCurrencyToCollect = 0;
  mineData->lastCollectedTime = ToTimestamp(TimeProvider().Now());
}

void Mine::SetLevel(int32_t level) {
  // The new level is stored before the callbacks run, so listeners already read it; setting the
  // same level again notifies nobody.
  if (std::exchange(mineData->level, level) == level) return;
  onLevelUp();
  onOnlineRelatedDataChanged();
}

bool Mine::UpgradeRequiresCastleUpgrade() const {
  return !ProjectServicesLocator::Locate<IUnlockConditionsManager>().IsBuildingUpgradeUnlocked(BuildingType::Mine,
                                                                                               Level());
}

int32_t Mine::CostToUpgrade() const {
  const int32_t nextLevel = Level() + 1;
  // The cached price is keyed by the level it buys, so a mine at level 4 keeps the price of level
  // 5 until its level changes.
  if (savedCostForLevel != nextLevel) {
    savedCost = EconomyOf(*this).CostPerUpgrade(Location().mapID, nextLevel);
    savedCostForLevel = nextLevel;
  }
  return savedCost;
}

}  // namespace velmora
