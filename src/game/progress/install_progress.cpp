/*
 * Binds the services behind story progress, the castle and the seasons into one container.
 * `InstallProgress` declares the signals, lets the saga and season helpers add their bindings, and
 * ends with revive timing, unlock conditions and the two kingdom managers. Nearly all the services
 * are bound under an interface, so code that needs one depends on that and not on the class.
 */
#include "game/progress/install_progress.h"

#include "core/di/container.h"
#include "game/data/content/content_store.h"
#include "game/progress/calendar/daily_calendar_config.h"
#include "game/progress/kingdom/kingdom_structure_upgrade_manager.h"
#include "game/progress/kingdom/player_kingdom_level_manager.h"
#include "game/progress/markers/marker_service.h"
#include "game/progress/progress_signals.h"
#include "game/progress/revive/revive_timing_manager.h"
#include "game/progress/saga/difficulty/hero_stages_manager.h"
#include "game/progress/saga/difficulty/saga_difficulty_holder.h"
#include "game/progress/saga/difficulty/saga_episode_selection_manager.h"
#include "game/progress/saga/difficulty/stage_data_mutator.h"
#include "game/progress/saga/episode_map_lookup_service.h"
#include "game/progress/saga/game_progress_manager.h"
#include "game/progress/saga/saga_progress_manager.h"
#include "game/progress/seasons/season_config.h"
#include "game/progress/seasons/season_config_manager.h"
#include "game/progress/seasons/season_manager.h"
#include "game/progress/seasons/season_unlock_condition.h"
#include "game/progress/unlocks/unlock_conditions_manager.h"

namespace velmora {

namespace {

// They start in this order: the opening episode is chosen among unlocks that have already been repaired.
void InstallSaga(Container& container) {
  container.Bind<EpisodeMapLookupService>().As<IEpisodeMapLookupService>();
  container.Bind<SagaDifficultyHolder>().As<ISagaDifficultyHolder>();
  // Bound without an interface, so it is asked for by its own class.
  container.Bind<MarkerService>();
  container.Bind<SagaProgressManager>().As<ISagaProgressManager>();
  container.Bind<GameProgressManager>().As<IGameProgressManager>();
  container.Bind<SagaEpisodeSelectionManager>().As<ISagaEpisodeSelectionManager>();
  container.Bind<HeroStagesManager>().As<IHeroStagesManager>();
  container.Bind<StageDataMutator>().As<IStageDataMutator>();
}

// The calendar and the season list are content assets bound by their paths; the season services
// follow them.
void InstallSeasons(Container& container) {
  BindAsset<DailyCalendarConfigData>(container, "data/calendars");
  BindAsset<LocalSeasons>(container, "data/seasons");
  container.Bind<SeasonConfigManager>().As<ISeasonConfigManager>();
  container.Bind<SeasonUnlockCondition>().As<ISeasonUnlockCondition>();
  // One binding answers for both interfaces, so code that needs only the seasonal bundle ids need
  // not know the season manager.
  container.Bind<SeasonManager>().As<ISeasonManager, ISeasonalBundleIdsProvider>();
}

}  // namespace

void InstallProgress(Container& container) {
  // The signals are declared ahead of every binding here, so no service is bound before a signal
  // it may use.
  container.DeclareSignal<StageCompletedSignal>();
  container.DeclareSignal<SagaDifficultyChangedSignal>();
  container.DeclareSignal<EpisodeLoadedSignal>();
  container.DeclareSignal<KingdomLevelUpgradedSignal>();
  container.DeclareSignal<MarksUpdatedSignal>();

  // A new saga service belongs inside this helper, at the place in the order where it has to
  // start.
  InstallSaga(container);
  InstallSeasons(container);
  container.Bind<ReviveTimingManager>().As<IReviveTimingManager>();
  container.Bind<UnlockConditionsManager>().As<IUnlockConditionsManager>();
  container.Bind<KingdomStructureUpgradeManager>().As<IKingdomStructureUpgradeManager>();
  container.Bind<PlayerKingdomLevelManager>().As<IPlayerKingdomLevelManager>();
}

}  // namespace velmora
