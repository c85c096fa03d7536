#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "game/progress/explore_results/i_explore_scene_output_handler.h"

namespace velmora {

class Character;
class IAnalyticsManager;
class IExploreResultScreens;
class IGameProgressManager;
class IHeroStagesManager;
class ILocalPlayerProvider;
class ISagaDifficultyHolder;
class ISaveGameService;
class IStageDataMutator;
class IVictoryAnimationManagerProvider;
class StageCompletionRewardsHandler;
struct ExploreSceneMessage;
struct ExploreSceneOutputDto;
struct StageData;
enum class SagaDifficulty : int32_t;
enum class StarsFlags : int32_t;

// The return from a story stage (regular, boss or hero): its stars, its rewards presented, its completion recorded
// and saved; or the defeat popup; or, for an abandoned run, only the report.
class EpisodeStageExploreSceneOutputHandler : public IExploreSceneOutputHandler {
 public:
  std::vector<StageType> HandledStageTypes() const override {
    return {StageType::RegularStage, StageType::BossStage, StageType::HeroStage};
  }
  void Handle() override;

  // The stars that a run earned: completed; all enemies, when at least as many battles were won as the stage has
  // enemies; all heroes, when every hero of the party is alive.
  static StarsFlags ComputeStarsReceived(const ExploreSceneOutputDto& output);
  static int32_t ComputeTotalEnemiesCount(const StageData& stageData);

 private:
  ExploreSceneOutputDto& Output() const;
  SagaDifficulty Difficulty() const;
  std::optional<int32_t> HeroStageCharacterId() const;
  void HandleVictory();
  void HandleDefeat(const std::vector<Ref<Character>>& stageParty);
  void HandleAbandon();
  void AddRegularPlusToRewardsIfNeeded();

  Inject<ExploreSceneMessage> intraSceneMessage;
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManagerProvider;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<StageCompletionRewardsHandler> stageCompletionRewardsHandler;
  Inject<IExploreResultScreens> resultScreens;
  Inject<ISaveGameService> saveGameService;
  Inject<ISagaDifficultyHolder> sagaDifficultyHolder;
  Inject<IStageDataMutator> stageDataMutator;
  Inject<IHeroStagesManager> heroStagesManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IAnalyticsManager> analytics;
};

}  // namespace velmora
