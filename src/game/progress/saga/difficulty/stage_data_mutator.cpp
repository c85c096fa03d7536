/*
 * Turns the Normal data of a stage into that of a chosen difficulty, using that difficulty's
 * economy config. Spawns and stage rewards are copied before they change, so the shared stage data
 * stays as it was. Hero orb rewards are built from the hero stage definition and a bundle chosen
 * by the hero's rarity.
 */
#include "game/progress/saga/difficulty/stage_data_mutator.h"

#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/stages/saga_difficulties_config_object.h"
#include "game/maps/spawning/enemy_spawn_probabilities.h"
#include "game/progress/saga/difficulty/hero_stages_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/rewards/stages/stage_rewards.h"

namespace velmora {

namespace {

int32_t ScaleDelta(const SagaDifficultyEconomyConfig& economy, RewardType type) {
  switch (type) {
    case RewardType::gold:
      return economy.goldScaleDelta;
    case RewardType::xp:
      return economy.xpScaleDelta;
    case RewardType::evoItem:
      return economy.orbScaleDelta;
    default:
      // Other reward types keep their scale, since 0 is added to it.
      return 0;
  }
}

}  // namespace

const SagaDifficultyEconomyConfig& StageDataMutator::Economy(SagaDifficulty difficulty) const {
  return sagaDifficultiesConfig->economy[difficulty];
}

Ref<EnemySpawnProbabilities> StageDataMutator::GetEnemySpawnProbabilities(const EnemySpawnProbabilities& probabilities,
                                                                          SagaDifficulty difficulty) const {
  const SagaDifficultyEconomyConfig& economy = Economy(difficulty);
  // Ranks count from 1 and the table from 0: rank 3 reads entry 2. Ascension levels below index
  // their table directly.
  const auto& rankConfig = economy.rankConfigs.at(probabilities.rank - 1);
  const auto mutated = MakeRef<EnemySpawnProbabilities>(probabilities);
  mutated->rank = rankConfig.newRank;
  // Level is shifted while rank and ascension are replaced: level 10 with a delta of 5 becomes 15.
  mutated->level += rankConfig.levelDelta;
  mutated->ascensionLevel = economy.ascendConfigs.at(probabilities.ascensionLevel).newAscendLevel;
  return mutated;
}

Ref<StageRewards> StageDataMutator::GetStageRewards(const StageRewards& rewards, SagaDifficulty difficulty) const {
  const auto mutated = MakeRef<StageRewards>(rewards);
  // The result carries no completion rewards, whatever the difficulty.
  mutated->completion.clear();
  for (RewardScale& scale : mutated->rewardScales) {
    // The delta is added, not multiplied: a scale of 1.5 with a delta of 2 becomes 3.5.
    scale.scale += static_cast<float>(ScaleDelta(Economy(difficulty), scale.rewardType));
  }
  return mutated;
}

int32_t StageDataMutator::GetOrbPerRecruitedHero(SagaDifficulty difficulty) const {
  return Economy(difficulty).orbsPerRecruitedHero;
}

int32_t StageDataMutator::GetOrbSackLevel(SagaDifficulty difficulty) const { return Economy(difficulty).orbSackLevel; }

Ref<PlayerReward> StageDataMutator::GetOrbRewardForPossibleHeroStage(const std::string& stageId,
                                                                     SagaDifficulty difficulty) const {
  const auto heroStage = heroStagesManager->GetHeroStageDefinition(stageId, difficulty);
  if (!heroStage) return nullptr;
  // The result is used unchecked, so each hero named in a definition needs base data.
  const ObjectRarity rarity = DataLoader::GetCharactersBaseDataByID(heroStage->characterId)->charValue;
  const Ref<PlayerReward> reward =
      heroStagesManager->GetRewardBundleForRarity(rarity).GenerateReward({}, *rewardDataContainer);
  // The bundle is shared by a whole rarity, so the reward is pointed at this stage's hero here.
  reward->itemId = heroStage->characterId;
  return reward;
}

Ref<RewardProbability> StageDataMutator::ConvertFixedReward(const Ref<RewardProbability>& fixedReward,
                                                            SagaDifficulty difficulty) const {
  if (!fixedReward || !fixedReward->playerReward) return fixedReward;
  for (const auto& conversion : Economy(difficulty).rewardConversionConfigs) {
    if (conversion.originalReward->IsSmiliarReward(*fixedReward->playerReward)) {
      // The first similar conversion wins. The converted reward is copied, so changing the result
      // leaves the config intact; without a match the caller gets its own object back.
      return MakeRef<RewardProbability>(conversion.convertedReward->GetCopy(), 0, 0);
    }
  }
  return fixedReward;
}

}  // namespace velmora
