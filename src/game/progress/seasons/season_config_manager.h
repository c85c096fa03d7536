#pragma once

#include <cstdint>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/results/expected.h"
#include "game/backend/i_season_backend_services.h"

namespace velmora {

class ITimeProvider;
struct LocalSeasons;
struct SeasonConfig;

class ISeasonConfigManager {
 public:
  virtual ~ISeasonConfigManager() = default;

  // Empty between seasons. Fails when the backend is out of reach and no season known here is current.
  virtual Task<Expected<Ref<SeasonConfig>>> GetCurrentSeasonConfig() = 0;
};

// Picks the current season among those shipped with the game and those that the backend publishes.
class SeasonConfigManager : public Tracked, public ISeasonConfigManager {
 public:
  // For how many seconds a running season is trusted without asking the backend again.
  static constexpr int64_t CACHE_TIME = 3600;

  Task<Expected<Ref<SeasonConfig>>> GetCurrentSeasonConfig() override;

 private:
  int64_t Now() const;
  bool IsCacheFresh() const;
  Ref<SeasonConfig> ChooseCurrent() const;

  Inject<ISeasonBackendServices> backend;
  Inject<ITimeProvider> timeProvider;
  Inject<LocalSeasons> localSeasons;
  std::vector<SeasonConfigBackendDto> seasonDtos;  // As last received.
  Ref<SeasonConfig> currentSeasonConfig;
  int64_t latestRefreshTime = 0;
};

}  // namespace velmora
