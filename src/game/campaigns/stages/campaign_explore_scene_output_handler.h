#pragma once

#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "core/ownership/weak.h"
#include "game/progress/explore_results/i_explore_scene_output_handler.h"

namespace velmora {

class CurrentCampaignHolder;
class IExploreResultScreens;
class IGameProgressManager;
class ILocalPlayerProvider;
class IMapService;
class IPlayerViewingContextManager;
class IVictoryAnimationManager;
class IVictoryAnimationManagerProvider;
class StageCompletionRewardsHandler;
struct ExploreSceneMessage;
struct ExploreSceneOutputDto;

// The return from a campaign stage: the campaign's state is settled, and the campaigns screen opens again with the
// victory's rewards over it, or with the defeat popup.
class CampaignExploreSceneOutputHandler : public IExploreSceneOutputHandler, public Tracked {
 public:
  std::vector<StageType> HandledStageTypes() const override { return {StageType::CampaignStage}; }
  void Handle() override;

 private:
  void HandleCampaignLogicalState(CurrentCampaignHolder& holder, const ExploreSceneOutputDto& output, bool isEnded);
  void HandleCampaignVictory(const ExploreSceneOutputDto& output, CurrentCampaignHolder& holder, bool isEnded);
  Task<> DisplayCampaignsUI(Ref<CurrentCampaignHolder> holder, Ref<ExploreSceneOutputDto> output, bool isEnded);
  void DisplayEndedDialogOnVamFinished();

  Inject<ExploreSceneMessage> intraSceneMessage;
  Inject<IExploreResultScreens> resultScreens;
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManagerProvider;
  Inject<StageCompletionRewardsHandler> stageCompletionRewardsHandler;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Factory<CurrentCampaignHolder> campaignHolderFactory;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  Inject<IMapService> mapService;
  // The presentation whose end brings the word that the campaign has ended.
  Weak<IVictoryAnimationManager> endedDialogPresentation;
};

}  // namespace velmora
