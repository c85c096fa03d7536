#pragma once

#include <cstdint>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"

namespace velmora {

class ILocalPlayerProvider;
class ITimeProvider;
struct PlayerData;

class IRefreshContainerViewModel {
 public:
  virtual ~IRefreshContainerViewModel() = default;

  // 0 when the next refresh of the opponents is free.
  virtual int64_t GetSecondsUntilNextRefresh() const = 0;
  // Starts the cooldown again; false without a player.
  virtual bool Refresh() = 0;
  virtual void ResetTimer() = 0;
};

// One free refresh of the opponents every quarter of an hour. The time of the last one goes with the next save.
class RefreshContainerViewModel final : public IRefreshContainerViewModel, public Tracked {
 public:
  static constexpr int64_t FREE_REFRESH_COOLDOWN_SECONDS = 900;

  RefreshContainerViewModel();

  int64_t GetSecondsUntilNextRefresh() const override;
  bool Refresh() override;
  void ResetTimer() override { Refresh(); }

 private:
  // Taken once: the player that was there when the screen opened.
  Inject<ILocalPlayerProvider> playerProvider;
  Inject<ITimeProvider> timeProvider;
  Ref<PlayerData> playerData;
};

}  // namespace velmora
