/*
 * Keeps the ready state of map chests as records in the local player's data. A structure without a
 * record counts as ready, so records appear on first query or use and can be dropped at a reset.
 * Listeners are told of each change after the record is updated.
 */
#include "game/rewards/generation/chests/chest_structures_manager.h"

#include "core/collections/list_functions.h"
#include "core/time/hourly_periodic_timer.h"
#include "core/time/time_provider.h"
#include "game/player/player.h"
#include "game/save/chests/chest_structure_data.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

constexpr bool DEFAULT_READY_STATE = true;
// The reset check and the countdown have to use the same two values, or the time shown would not
// match the reset.
constexpr int32_t PERIOD_HOURS = 8;
constexpr int32_t FIRST_RESET_HOUR = 4;

}  // namespace

bool ChestStructuresManager::IsChestStructureReady(int32_t id) { return GetOrCreateRecord(id)->isReady; }

void ChestStructuresManager::MarkChestStructureUsed(int32_t id) {
  GetOrCreateRecord(id)->isReady = false;
  onChestStructureStateChanged(id);
}

void ChestStructuresManager::ResetAllChestStructuresIfNeeded() {
  PlayerData& data = localPlayerProvider->LocalPlayer()->Data();
  const DateTime lastReset = DateTime::FromFileTime(data.lastChestStructureReset);
  if (!periodicTimer->HasPeriodPassedSince(lastReset, PERIOD_HOURS, FIRST_RESET_HOUR)) return;

  data.lastChestStructureReset = timeProvider->Now().ToFileTime();
  // Walks a copy, because a listener that asks for an unknown id would add a record to the live
  // list.
  for (const Ref<ChestStructureData>& record : std::vector(data.chestStructures)) {
    record->isReady = DEFAULT_READY_STATE;
    onChestStructureStateChanged(record->id);
  }
  // Loses nothing, as a record made later starts out ready again.
  data.chestStructures.clear();
}

int64_t ChestStructuresManager::GetSecondsUntilNextReset() const {
  return periodicTimer->SecondsUntilNextPeriod(PERIOD_HOURS, FIRST_RESET_HOUR);
}

Ref<ChestStructureData> ChestStructuresManager::GetOrCreateRecord(int32_t id) {
  auto& records = localPlayerProvider->LocalPlayer()->Data().chestStructures;
  if (const auto known = Find(records, [&](const auto& record) { return record->id == id; })) return known;
  return records.emplace_back(MakeRef<ChestStructureData>(ChestStructureData{id, DEFAULT_READY_STATE}));
}

}  // namespace velmora
