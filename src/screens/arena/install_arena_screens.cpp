/*
 * Tells the component registry which arena view classes exist and under what names, and binds the
 * objects that the arena's scenes take from their containers. Registering and binding are separate
 * steps: the first fills a registry with view types by name, the others add to the container of
 * the scene they are given. The functions share no state and do not call each other.
 */
#include "screens/arena/install_arena_screens.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/arena/challenges/challenges_visuals.h"
#include "screens/arena/challenges/seasonal_challenges_visuals.h"
#include "screens/arena/leaderboards/historic_stats_views.h"
#include "screens/arena/leaderboards/leaderboard_views.h"
#include "screens/arena/leaderboards/lifetime_leaderboard_manager.h"
#include "screens/arena/players/online_player_panel.h"
#include "screens/arena/profile/arena_profile_visuals.h"
#include "screens/arena/profile/online_player_profile.h"
#include "screens/arena/pvp_area/pvp_area.h"
#include "screens/arena/scene/arena_scene.h"
#include "screens/arena/selection/arena_selection.h"
#include "screens/arena/selection/choose_hero_reward_dialog.h"

namespace velmora {

void RegisterArenaViews(engine::ComponentRegistry& views) {
  // The name is a literal of its own, spelled like the class. Renaming a class leaves the string
  // as it was, and whatever looks the view up by name depends on that string.
  views.Add<ArenaRuleCell>("ArenaRuleCell");
  views.Add<ArenaSelectionPanel>("ArenaSelectionPanel");
  views.Add<ArenaSelectionManager>("ArenaSelectionManager");
  views.Add<ArenaRewardsTierView>("ArenaRewardsTierView");
  views.Add<ArenaTierInfo>("ArenaTierInfo");
  views.Add<ArenaTiersInfo>("ArenaTiersInfo");
  views.Add<ArenaRewardsView>("ArenaRewardsView");
  views.Add<ChooseHeroRewardCell>("ChooseHeroRewardCell");
  views.Add<ChooseHeroRewardDialog>("ChooseHeroRewardDialog");
  views.Add<OnlinePlayerPanelVisuals>("OnlinePlayerPanelVisuals");
  views.Add<ArenaScreenHudView>("ArenaScreenHudView");
  views.Add<ArenaMapView>("ArenaMapView");
  views.Add<ArenaStructureView>("ArenaStructureView");
  views.Add<OnlinePlayerProfileVisuals>("OnlinePlayerProfileVisuals");
  views.Add<GeneralLeaderboardRecord>("GeneralLeaderboardRecord");
  views.Add<OnlineLeaderboardBubble>("OnlineLeaderboardBubble");
  views.Add<ArenaSummaryPanel>("ArenaSummaryPanel");
  views.Add<ArenaTabbedLeaderboardManager>("ArenaTabbedLeaderboardManager");
  views.Add<PvPAreaVisuals>("PvPAreaVisuals");
  views.Add<ChallengeSingleRequirement>("ChallengeSingleRequirement");
  views.Add<ChallengeRequirementsVisuals>("ChallengeRequirementsVisuals");
  views.Add<ChallengeListItem>("ChallengeListItem");
  views.Add<ChallengesVisuals>("ChallengesVisuals");
  views.Add<SeasonalChallengesVisuals>("SeasonalChallengesVisuals");
  views.Add<ArenaProfileVisuals>("ArenaProfileVisuals");
  views.Add<HistoricLeaderboardCell>("HistoricLeaderboardCell");
  // The two historic lists are registered, but not HistoricStatsView, the base that holds what
  // they share.
  views.Add<HistoricPvPStatsView>("HistoricPvPStatsView");
  views.Add<HistoricEventsStatsView>("HistoricEventsStatsView");
  views.Add<LeaderboardTab>("LeaderboardTab");
  views.Add<GeneralLeaderboardButton>("GeneralLeaderboardButton");
  views.Add<LifetimeLeaderboardManager>("LifetimeLeaderboardManager");
}

void InstallChallenges(Container& scene) {
  // Bound through their interfaces, so users ask for the interface and the implementation can be
  // changed here; the two view models below are bound as their own types.
  scene.Bind<ChallengeaRequirementsViewModelProvider>().As<IChallengeaRequirementsViewModelProvider>();
  scene.Bind<ChallengeListItemViewModelProvider>().As<IChallengeListItemViewModelProvider>();
  scene.Bind<StandardChallengesViewModel>();
  scene.Bind<SeasonsChallengesViewModel>();
}

// NonLazy has the initializer made without waiting for another object to ask for it.
void InstallArenaScene(Container& scene) { scene.Bind<ArenaSceneInitializer>().NonLazy(); }

}  // namespace velmora
