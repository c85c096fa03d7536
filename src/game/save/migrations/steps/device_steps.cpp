/*
 * Adjusts counters and battle settings in the save, and two things kept outside it: the analytics
 * services and the device preferences. The steps that deal with the latter ignore the PlayerData
 * they are given, so restoring a save does not undo them.
 */
#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/di/container.h"
#include "core/di/project_services_locator.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/consts/system_consts.h"
#include "game/save/migrations/steps/all_steps.h"
#include "game/save/player_battle_configs.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "platform/preferences.h"
#include "platform/reporting/analytics_sink.h"

namespace velmora {

// The player's settings, and what analytics keeps about the player.

namespace {

// Overwrites whatever count the save had.
void MigrationPlaySession(PlayerData& data) { data.sessionsCount = 2; }

void MigrationNumOfDaysPlaying(PlayerData& data) {
  const TimeSpan played = TimeProvider().Now() - LocalTimeFromTimestamp(data.playingStartTime);
  // Part days are cut off and the result is at least 1: 10 hours of play give 1, 60 hours give 2.
  data.numOfDaysPlaying = std::max(1, static_cast<int32_t>(played.TotalDays()));
}

// Builds a new set from the configs that are kept, leaving out the two types named here.
void MigrationResetArenaAndTrialBattleConfigs(PlayerData& data) {
  data.battleConfigs = MakeRef<PlayerBattleConfigs>(Where(data.battleConfigs->GetAll(), [](const auto& config) {
    return !IsContainedIn(config->configType, BattleConfigType::Ravezezo, BattleConfigType::Dedovo);
  }));
}

void MigrationProductAnalyticsCleanup(PlayerData&) {
  Container& services = ProjectServicesLocator::RequireContainer();
  // The product sink is optional; where none is registered the step does nothing and still counts
  // as applied.
  if (auto* productAnalytics = services.TryResolve<IAnalyticsSink>(IAnalyticsSink::PRODUCT)) productAnalytics->Reset();
}

void MigrationProductAnalyticsDefaultCoreSegment(PlayerData&) {
  ProjectServicesLocator::Locate<IAnalyticsManager>().UpdateUserCoreSegment("Uninitialized");
}

void MigrationSeparateAutoExploreToggles(PlayerData&) {
  using namespace GameConsts::PlayerPrefEntries::AutoExplore;
  // The campaign toggle starts out with the value of the stage toggle, which until now stood for
  // both; whatever it held before is overwritten.
  PlayerPrefsHelper::SetBool(CAMPAIGN_AUTO_EXPLORE_TOGGLE_STATE,
                             PlayerPrefsHelper::GetBool(STAGE_AUTO_EXPLORE_TOGGLE_STATE));
}

}  // namespace

void AddDeviceSteps(MigrationSteps& steps) {
  using enum Migrations;
  steps.Add(MIGRATION_PRODUCT_ANALYTICS_CLEANUP, MigrationProductAnalyticsCleanup);
  steps.Add(MIGRATION_PLAY_SESSION, MigrationPlaySession);
  steps.Add(MIGRATION_ANALYTICS_NUM_OF_DAYS_PLAYING, MigrationNumOfDaysPlaying);
  steps.Add(MIGRATION_RESET_BATTLE_CONFIG_RAVEZEZO_DEDOVO, MigrationResetArenaAndTrialBattleConfigs);
  steps.Add(MIGRATION_PRODUCT_ANALYTICS_DEFAULT_CORE_SEGMENT, MigrationProductAnalyticsDefaultCoreSegment);
  steps.Add(AUTO_EXPLORE_PLAYER_PREF_SEPARATE_STAGES_FROM_CAMPAIGNS, MigrationSeparateAutoExploreToggles);
}

}  // namespace velmora
