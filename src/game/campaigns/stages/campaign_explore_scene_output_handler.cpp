/*
 * Finishes a campaign stage after the explore scene. Handle takes the scene's output from the
 * shared message, applies the result to the campaign and the player, and then starts the screens
 * that show it. The logical step must come first, since on a victory it fills the completion
 * handler from which the screens read their rewards. The message and the viewing context are
 * released on every way out of Handle.
 */
#include "game/campaigns/stages/campaign_explore_scene_output_handler.h"

#include <stdexcept>

#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "game/campaigns/strategies/current_campaign_holder.h"
#include "game/data/consts/campaign_consts.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/typed_stage_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/heroes/viewing/player_viewing_context.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/i_map_service.h"
#include "game/player/player.h"
#include "game/progress/explore_results/i_explore_result_screens.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/rewards/completion/stage_completion_rewards_handler.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void CampaignExploreSceneOutputHandler::Handle() {
  playerViewingContextManager->PushContext(PlayerViewingContext::DEFAULT_DONT_HEAL,
                                           PlayerViewingContextSource::CampaignExploreSceneOutputHandler);
  // Whatever happens below, the message is used up and the context goes.
  const ScopeGuard done([this] {
    intraSceneMessage->Clear();
    playerViewingContextManager->PopContext(PlayerViewingContextSource::CampaignExploreSceneOutputHandler, false);
  });
  // Holding its own reference keeps the output usable after the message is cleared.
  const Ref<ExploreSceneOutputDto> output = intraSceneMessage->output;
  if (!output) return;
  const Ref<ITypedStageData> typed = output->stageData ? output->stageData->CurrentTypedStageData() : nullptr;
  const Ref<CampaignStageData> campaignStage = typed.As<CampaignStageData>();
  if (!campaignStage) {
    VortisanLogger::LogError("TypedStageData is either null or not an instance of CampaignStageData");
    return;
  }
  const Ref<CurrentCampaignHolder> holder =
      campaignHolderFactory.Create(campaignStage->area, campaignStage->campaign, campaignStage->tile);
  // Read before the outcome is reported, so that the logic and the screens both judge by the state
  // the stage had on return.
  const bool isEnded = campaignStage->IsEnded();
  HandleCampaignLogicalState(*holder, *output, isEnded);
  // The task is not awaited, so Handle can return while a dialog is still open. The coroutine
  // takes its references by value for that reason: they live in its frame and outlast the locals
  // here.
  DisplayCampaignsUI(holder, output, isEnded);
  mapService->PurgeGeneratedMaps();
}

// The outcome is reported for every result, even None and one that the switch then rejects. Defeat
// and Abandon both give up the hex, unless the stage had already ended.
void CampaignExploreSceneOutputHandler::HandleCampaignLogicalState(CurrentCampaignHolder& holder,
                                                                   const ExploreSceneOutputDto& output, bool isEnded) {
  // The explore party's wounds come home with it.
  if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) {
    Character::PerformHealthTransfusion(output.playerParty, player->AllCharacters(), {}, true);
  }
  holder.ReportCampaignOutcome(output);
  switch (output.result) {
    case ExploreSceneResult::Defeat:
    case ExploreSceneResult::Abandon:
      if (!isEnded) holder.PlayerAbandonedHex();
      break;
    case ExploreSceneResult::None:
      break;
    case ExploreSceneResult::Victory:
      HandleCampaignVictory(output, holder, isEnded);
      break;
    default:
      throw std::invalid_argument("Unknown/Invalid explore scene output result");
  }
}

void CampaignExploreSceneOutputHandler::HandleCampaignVictory(const ExploreSceneOutputDto& output,
                                                              CurrentCampaignHolder& holder, bool isEnded) {
  StageCompletionRewardsHandler& completion = *stageCompletionRewardsHandler;
  // Fills the shared completion handler. The awarded heroes and the experience used below, and the
  // rewards shown later, are read back from it, so this call must come first.
  completion.PopulateRewardsData(output.stageData ? output.stageData->stageRewards.Get() : nullptr,
                                 output.progress.Get(), 0);
  gameProgressManager->CompleteCampaignStage(completion.GetAwardedHeroesIds(), completion.ExperiencePerCharacter(),
                                             output.progress.Get());
  holder.ExploreSceneSuccessfullyFinished(isEnded);
}

Task<> CampaignExploreSceneOutputHandler::DisplayCampaignsUI(Ref<CurrentCampaignHolder> holder,
                                                             Ref<ExploreSceneOutputDto> output, bool isEnded) {
  // The victory or defeat display waits for this dialog. After None or Abandon it is the only
  // thing shown.
  co_await resultScreens->DisplayCampaignsDialog(holder->area, holder->campaign, true);
  if (output->result == ExploreSceneResult::Victory) {
    const auto presentation = victoryAnimationManagerProvider->Get();
    // Without an animation manager only the display is lost, including the ended dialog; the stage
    // was completed earlier in the logical step.
    if (!presentation.IsOk()) co_return;
    IVictoryAnimationManager* vam = presentation.Value();
    if (isEnded) {
      endedDialogPresentation = vam;
      // Subscribed before the presentation starts, so that its end cannot be missed.
      vam->onAnimationFinished.Add(this, &CampaignExploreSceneOutputHandler::DisplayEndedDialogOnVamFinished);
    }
    const StageCompletionRewardsHandler& completion = *stageCompletionRewardsHandler;
    vam->PresentStageCompletedRewards(
        {.stageData = output->stageData,
         .stageDisplayName = output->stageDisplayName,
         .allRewards = completion.CompletionRewards(),
         .partyAtStageCompletion = output->playerParty,
         .rewardsGainedPerCharacter = completion.RewardsGainedPerCharacter(),
         .stageCompletionType = VictoryAnimationStageCompletionType::CampaignStageCompletion,
         .difficulty = SagaDifficulty::Normal});
  } else if (output->result == ExploreSceneResult::Defeat) {
    resultScreens->ShowDefeatPopup(output->playerParty, DefeatPopupOrigin::Campaign, false);
  }
}

// Runs once per subscription: it removes itself so that a later animation does not bring the
// dialog up again. If the manager can no longer be had, the removal is skipped but the dialog
// still appears.
void CampaignExploreSceneOutputHandler::DisplayEndedDialogOnVamFinished() {
  if (IVictoryAnimationManager* vam = endedDialogPresentation.Get()) {
    vam->onAnimationFinished.Remove(this, &CampaignExploreSceneOutputHandler::DisplayEndedDialogOnVamFinished);
  }
  endedDialogPresentation.Reset();
  resultScreens->ShowAdvisorDialog(GameConsts::Campaigns::DISALLOWED_TILE_MESSAGE);
}

}  // namespace velmora
