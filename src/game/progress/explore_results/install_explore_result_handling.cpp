/*
 * Binds what deals with the return from a stage, and marks each binding non-lazy so that it is
 * made without anyone asking for it. The two handlers share one interface; a handler for further
 * stage types would be bound beside them.
 */
#include "game/progress/explore_results/install_explore_result_handling.h"

#include "core/di/container.h"
#include "game/campaigns/stages/campaign_explore_scene_output_handler.h"
#include "game/progress/explore_results/episode_stage_explore_scene_output_handler.h"
#include "game/progress/explore_results/explore_scene_output_handler_router.h"
#include "game/rewards/completion/stage_completion_rewards_handler.h"

namespace velmora {

void InstallExploreResultHandling(Container& container) {
  container.Bind<StageCompletionRewardsHandler>().NonLazy();
  container.Bind<EpisodeStageExploreSceneOutputHandler>().As<IExploreSceneOutputHandler>().NonLazy();
  container.Bind<CampaignExploreSceneOutputHandler>().As<IExploreSceneOutputHandler>().NonLazy();
  container.Bind<ExploreSceneOutputHandlerRouter>().NonLazy();
}

}  // namespace velmora
