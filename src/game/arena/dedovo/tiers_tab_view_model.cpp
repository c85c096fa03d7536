/*
 * Serves the tier list by index from the stats service, pairing each tier with its look. Nothing
 * is cached here, so answers follow the session and the clock.
 */
#include "game/arena/dedovo/tiers_tab_view_model.h"

#include "game/arena/dedovo/i_ded_ovo_stats_service.h"
#include "game/arena/dedovo/tier_config.h"
#include "game/arena/dedovo/tier_progress_view_model.h"

namespace velmora {

Task<int32_t> TiersTabViewModel::InitTiers() {
  co_await dedOvoStatsService->UpdateStatsFromBackend();
  // A failed update still gives a count, taken from the session already held, or 0 without one.
  co_return static_cast<int32_t>(dedOvoStatsService->Tiers().size());
}

std::optional<std::pair<TierModel, const ITierConfig*>> TiersTabViewModel::GetTierAt(int32_t index) const {
  const std::vector<TierModel> tiers = dedOvoStatsService->Tiers();
  // The list may have changed since `InitTiers`, for instance when a cycle ended, so the index is
  // checked each time.
  if (index < 0 || index >= static_cast<int32_t>(tiers.size())) return std::nullopt;
  const TierModel& tier = tiers[index];
  return std::pair{tier, tierConfigProvider->TierConfigByType(tier.type)};
}

bool TiersTabViewModel::IsCurrentTier(const TierModel& tierModel) const {
  // Without tiers there is no current one, and the answer is false for any model.
  const auto tiers = TierProgressViewModel::GetPlayerTiers(dedOvoStatsService->Tiers(), dedOvoStatsService->Score());
  return tiers && tiers->current.id == tierModel.id;
}

}  // namespace velmora
