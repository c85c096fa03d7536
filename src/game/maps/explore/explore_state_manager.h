/*
 * Keeps the course of one run: the scene's input, the index of the state being played and the
 * conditions still open in it. The screens read these through const getters, while the private
 * handlers take the scene's signals one type at a time. Victory and defeat share one way out,
 * ReturnToPrevScene, and differ only in the result they pass.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/collections/ordered_map.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/explore_signals.h"

namespace velmora {

// These are held only through Inject members, so their names are enough here; a source file that
// calls them needs their own headers.
class IAnalyticsManager;
class IAutoExploreAnalytics;
class IExploreSceneNavigator;
class IRewardDataContainer;
class ISceneContextSignalBus;
class ISceneLifeTimeViewingContext;
class IStageDataMutator;

// Runs a stage: loads its states in turn, each once the conditions of the one before are met and its completion events
// have been shown, and leaves the scene after the last one or after a lost battle.
class ExploreStateManager final : public IInitializable, public IDisposable, public Tracked {
 public:
  using ReturnToSceneMethod = velmora::ReturnToSceneMethod;
  using Conditions = OrderedMap<OverworldLocation, OverworldVictoryCondition>;

  void Initialize() override;
  void Dispose() override;

  // Reads through `input`, so it must not be called before the input is there. The reference
  // points into the input and does not outlive it.
  const Ref<StageData>& GetStageData() const { return input->stageData; }
  const std::string& StageDisplayName() const { return input->stageDisplayName; }
  const Ref<StageState>& CurrentState() const;
  // Those of the current state that are still to be met.
  const Conditions& VictoryConditions() const { return victoryConditions; }
  // The map is keyed by location, so a location counts once: three open locations give 3, and 2
  // after one is removed.
  int32_t VictoryConditionsLeft() const { return static_cast<int32_t>(victoryConditions.size()); }
  // Where the last battle that met a condition was won.
  const OverworldLocation& LastBattleLocation() const { return lastBattleLocation; }

  void LoadNextState();
  void OnStageVictory() { ReturnToPrevScene(ExploreSceneResult::Victory); }
  void OnStageDefeat() { ReturnToPrevScene(ExploreSceneResult::Defeat); }
  // Also the way to abandon the run, which forfeits its progress.
  void ReturnToPrevScene(ExploreSceneResult result);

 private:
  // The body is not in the header, so it must be visible in the source file that passes an action.
  template <typename Action>
  void ForEachHandler(Action action);

  void LoadMainState(bool isInitState);
  void PutOnMap(StageState& state, bool isInitState);
  void Spawn(const OverworldTileSpawnInfo& spawnInfo);
  void FireTileEffects(const StageState& state);
  void AttachTileRequirements(const StageState& state);
  void RefreshDynamicTerrain(const StageState& state);

  void PrepareVictoryConditions(const StageState& state);
  bool HasCondition(const OverworldLocation& location, StageConditionType type) const;
  // Takes the location by value, so it stays good even if the caller passes a key of
  // `victoryConditions` and that entry is erased on the way.
  void HandleVictoryConditionOfType(OverworldLocation location, StageConditionType type);
  void CheckAllVictoryConditionsMet();
  void OverwriteVictoryConditionAtStateIndex(int32_t index, const OverworldVictoryCondition& condition);

  void OnPartyLocationReached(const PartyReachedLocationSignal& signal);
  void OnPlayerRecruited(const PlayerRecruitedHeroSignal& signal);
  void OnPlayerSkippedRecruit(const PlayerRecruitHeroSkippedSignal& signal);
  void OnBattleCompleted(const ExploreBattleCompletedSignal& signal);
  void OnTreasureCollected(const TreasureCollectedSignal& signal);
  void OnNPCRescued(const NPCRescuedSignal& signal);
  void OnCompletionEventsFinished(const StageStateCompletionEventsFinishedSignal& signal);
  void OnSpecialConditionReached(const SpecialConditionReachedSignal& signal);
  void OnLoadSideQuestStateEvent(const LoadSideQuestStateSignal& signal);
  void OnSpawnRequestedSignal(const SpawnRequestedSignal& signal);
  void OnRequestRecruitCharacter(const RequestRecruitCharacterSignal& signal);
  // Takes a bare reward, the shape of PlayerInventory's onRewardAdded, which hands over the reward
  // just added and not the merged stock.
  void OnLootAdded(const Ref<PlayerReward>& reward);

  Inject<ExploreSceneMessage> exploreSceneMessage;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<IExploreSceneNavigator> navigator;
  Inject<PlayerExploreProgress> playerExploreProgress;
  Inject<IRewardDataContainer> rewardDataContainer;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<IAutoExploreAnalytics> autoExploreAnalytics;
  Inject<IStageDataMutator> stageDataMutator;
  Inject<ISceneLifeTimeViewingContext> sceneLifeTimeViewingContext;

  Ref<ExploreSceneInputDto> input;
  int32_t currentStateIndex = 0;
  // VictoryConditions() hands out this very map, so a loop over it must not set off anything that
  // adds or removes entries.
  Conditions victoryConditions;
  OverworldLocation lastBattleLocation;
};

}  // namespace velmora
