/*
 * Answers which season is current, from the cache while it is fresh, else from the shipped seasons
 * and the backend's list. The last list received outlives a failed fetch, so a season known from
 * it can still be chosen.
 */
#include "game/progress/seasons/season_config_manager.h"

#include "core/log/vortisan_logger.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/progress/seasons/season_config.h"

namespace velmora {

Task<Expected<Ref<SeasonConfig>>> SeasonConfigManager::GetCurrentSeasonConfig() {
  if (IsCacheFresh()) co_return currentSeasonConfig;

  const auto fetched = co_await backend->GetSeasonsBackendDtos();
  // Set after a failed fetch too, so a season found without the backend is also trusted for the
  // full cache time.
  latestRefreshTime = Now();
  if (fetched) seasonDtos = *fetched;

  const Ref<SeasonConfig> current = ChooseCurrent();
  // A fetch that succeeds without a current season is no error: it returns null.
  if (!current && !fetched) co_return Unexpected{fetched.Error()};
  currentSeasonConfig = current;
  co_return current;
}

int64_t SeasonConfigManager::Now() const { return ToRoundedTimestamp(timeProvider->Now()); }

bool SeasonConfigManager::IsCacheFresh() const {
  const int64_t now = Now();
  // Timestamps are in milliseconds: 3600 * 1000 gives 3,600,000. The season must also still be
  // running, so its end cuts the cache time short.
  return currentSeasonConfig && currentSeasonConfig->Contains(now) && now - latestRefreshTime < CACHE_TIME * 1000;
}

Ref<SeasonConfig> SeasonConfigManager::ChooseCurrent() const {
  std::vector<Ref<SeasonConfig>> current;
  for (const SeasonConfigObject& local : localSeasons->seasons) current.push_back(local.seasonConfig);
  for (const SeasonConfigBackendDto& dto : seasonDtos) current.push_back(dto.seasonConfig);
  std::erase_if(current, [now = Now()](const auto& config) { return !config || !config->Contains(now); });

  if (current.size() > 1) {
    std::string titles;
    for (const Ref<SeasonConfig>& config : current) titles += (titles.empty() ? ": " : ", ") + config->title;
    VortisanLogger::LogWarning("Found more than one season config for current time" + titles);
  }
  // Shipped seasons were added first, so they win over the backend's when several overlap.
  return current.empty() ? nullptr : current.front();
}

}  // namespace velmora
