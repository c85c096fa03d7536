/*
 * Answers from the local player's saved records and resets them by period. It has no state of its
 * own beyond its injected services.
 */
#pragma once

#include "core/di/inject.h"
#include "game/rewards/generation/chests/i_chest_structures_manager.h"

namespace velmora {

class IHourlyPeriodicTimer;
class ILocalPlayerProvider;
class ITimeProvider;
struct ChestStructureData;

class ChestStructuresManager : public IChestStructuresManager {
 public:
  bool IsChestStructureReady(int32_t id) override;
  void MarkChestStructureUsed(int32_t id) override;
  void ResetAllChestStructuresIfNeeded() override;
  int64_t GetSecondsUntilNextReset() const override;

 private:
  // Even a plain readiness query goes through this and may add a record, so that query isn't
  // const.
  Ref<ChestStructureData> GetOrCreateRecord(int32_t id);

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IHourlyPeriodicTimer> periodicTimer;
  Inject<ITimeProvider> timeProvider;
};

}  // namespace velmora
