#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/math/vector2.h"
#include "core/ownership/ref.h"
#include "game/battle/effects/battle_rule.h"
#include "game/data/enums/battle_scenery.h"
#include "game/data/enums/stage_type.h"
#include "game/data/stages/custom_single_party_member_definition.h"
#include "game/data/stages/stage_state.h"
#include "game/data/tables/per_enum_data.h"

namespace velmora {

class Archive;
class Character;
class IRewardDataContainer;
class IStageDataMutator;
class PlayerChestLevelsManager;
struct PlayerExploreProgress;
struct PlayerReward;
struct RewardBundle;
enum class StageRewardType : int32_t;
struct StageProgress;
class ITypedStageData;
struct BattleMapConfig;
struct EnemySpawnProbabilities;
struct StageRewards;

// One playable place of an episode or campaign. A stored definition is never played: a play works on a prepared
// DeepCopy.
struct StageData {
  using RewardsByType = std::map<StageRewardType, std::vector<Ref<PlayerReward>>>;
  using SpawnInfos = std::vector<Ref<OverworldTileSpawnInfo>>;

  StageData();
  // A generated campaign stage, with a fresh id.
  StageData(int32_t mapId, Ref<ITypedStageData> typedStageData, Ref<StageRewards> stageRewards,
            Ref<EnemySpawnProbabilities> enemySpawnProbabilities, std::vector<Ref<StageState>> stageStates,
            std::vector<BattleRule> startRules, OverworldLocation startLocation, OverworldLocation exitLocation,
            std::string backgroundMusicClipReference, bool isShroudEnabled);

  std::string stageID;
  std::string title;
  int32_t mapId = 0;
  std::string longDescription;
  std::string onCompleteText;
  BattleScenery battleScenery = BattleScenery::Woods;
  bool playOnceOnly = false;
  bool isHard = false;
  Ref<StageRewards> stageRewards;                   // at Normal
  Ref<EnemySpawnProbabilities> spawnProbabilities;  // at Normal
  Ref<BattleMapConfig> battleMapConfig;
  OverworldLocation startLocation;
  OverworldLocation exitLocation;
  std::vector<Ref<StageState>> stageStates;
  std::vector<Ref<StageState>> sideQuestStageStates;
  std::vector<BattleRule> startRules;
  StageType type = StageType::RegularStage;
  int32_t bossCharacterId = 0;
  int32_t recruitCharacterId = 0;
  std::string backgroundMusicClipReference;
  std::vector<std::string> dynamicRoutes;  // the names of scripted event routes
  bool isShroudEnabled = false;
  bool isRewardDataPrepared = false;  // not stored
  Vector2 cameraOffset;

  const std::string& StageID() const { return stageID; }
  const std::string& Title() const { return title; }
  const std::string& Description() const { return longDescription; }
  StageType GetStageType() const { return type; }
  bool HasBoss() const { return bossCharacterId > 0; }
  bool HasRecruit() const { return recruitCharacterId > 0; }

  // Made from `type` on first use.
  Ref<ITypedStageData> CurrentTypedStageData() const;
  void SetCurrentTypedStageData(Ref<ITypedStageData> data) { currentTypedStageData = std::move(data); }

  // Normal gives the stored records and needs no mutator; the others are worked out once.
  Ref<EnemySpawnProbabilities> GetEnemySpawnProbabilitiesForDifficulty(SagaDifficulty difficulty,
                                                                       const IStageDataMutator& mutator) const;
  Ref<StageRewards> GetStageRewardsForDifficulty(SagaDifficulty difficulty, const IStageDataMutator& mutator) const;

  // The steps that prepare a play, in their order.
  Ref<StageData> DeepCopy() const;
  void RemoveInvalidStates(bool didComplete);
  void FilterIrrelevantBattleRules(bool didComplete, SagaDifficulty difficulty);
  void ApplyBattleRulesToAllStageBattles();
  void ReplaceRecruitsWithOrbs(SagaDifficulty difficulty, const IStageDataMutator& mutator);
  void AddExitVictoryCondition(bool isExitSpecial);
  void ApplySetupStates();
  // `stageProgress` is null for a stage that keeps no progress.
  void PrepareStageRewards(IRewardDataContainer& rewardDataContainer, const StageProgress* stageProgress,
                           SagaDifficulty difficulty, IStageDataMutator* mutator);

  // Collected tiles change or go, fixed rewards are converted for the difficulty, and the day's orbs are placed.
  void PrepareTileRewards(IRewardDataContainer& rewardDataContainer, const StageProgress* stageProgress,
                          SagaDifficulty difficulty, IStageDataMutator* mutator);
  void ChangeTileToHeroOrbReward(IRewardDataContainer& rewardDataContainer, int32_t heroRewardId,
                                 SagaDifficulty difficulty, IStageDataMutator* mutator);
  bool HasRewardBeenCollected(const StageProgress* stageProgress, const OverworldTileSpawnInfo& spawnInfo) const;
  // Empty when no entry meets the condition.
  Ref<OverworldTileSpawnInfo> RandomTile(
      const std::function<bool(const OverworldTileSpawnInfo&)>& condition = {}) const;

  // Everything that the stage can give, with a list for every type. Prepares the rewards if nobody has.
  RewardsByType GetRewardPossibilities(IRewardDataContainer& rewardDataContainer, const StageProgress* stageProgress,
                                       SagaDifficulty difficulty, IStageDataMutator* mutator);
  std::vector<Ref<RewardBundle>> GetStageTileRewardBundles(const IRewardDataContainer& rewardDataContainer,
                                                           SagaDifficulty difficulty, IStageDataMutator* mutator) const;
  std::vector<Ref<PlayerReward>> GetStageFixedRewardsList() const;
  // Hands over the tiles' rewards without exploring. A quick play gets only the random ones and the regular-plus one.
  void AddStageRewardTilesToExploreProgress(IRewardDataContainer& rewardDataContainer,
                                            PlayerExploreProgress& exploreProgress,
                                            PlayerChestLevelsManager* chestLevelsManager, bool isQuick,
                                            SagaDifficulty difficulty, IStageDataMutator* mutator) const;
  // The labels of the states in which taking this entry's reward counts: its own state and those after it, until
  // another entry takes its place.
  std::vector<std::string> AcceptableStateIdsForSpawnInfo(const OverworldTileSpawnInfo& target) const;

  // Fills `enemies` up to `maxCount` with the first kinds that the stage can spawn, and sorts it by power.
  void GetStrongestEnemies(std::vector<Ref<Character>>& enemies, int32_t maxCount, SagaDifficulty difficulty,
                           const IStageDataMutator& mutator) const;
  // The strength of the largest party that one fight of the stage can field from `strongestFirst`, the preview of
  // `GetStrongestEnemies`: a fight of the odds brings at most their largest party, a set fight its own heroes.
  int32_t GetStrongestEnemyPartyPower(const std::vector<Ref<Character>>& strongestFirst, SagaDifficulty difficulty,
                                      const IStageDataMutator& mutator) const;
  int32_t GetStageMaxHeroes() const;
  SpawnInfos GetAllPotentialBattles() const;
  static SpawnInfos GetAllSpawnInfosOfType(const std::vector<Ref<StageState>>& states, SpawnTileType tileType,
                                           bool removeFirstTimeOnly);

  void Fields(Archive& a);

 private:
  mutable PerDifficultyData<Ref<EnemySpawnProbabilities>> enemySpawnProbabilitiesForDifficultyCache;
  mutable PerDifficultyData<Ref<StageRewards>> stageRewardsForDifficultyCache;
  mutable Ref<ITypedStageData> currentTypedStageData;
};

// A stage's loaded definition.
struct StageObject {
  Ref<StageData> stageData;
};

}  // namespace velmora
