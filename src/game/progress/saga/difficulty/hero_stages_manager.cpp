/*
 * Answers hero stage questions by scanning the configured lists of each difficulty; it keeps no
 * index or state of its own.
 */
#include "game/progress/saga/difficulty/hero_stages_manager.h"

#include <algorithm>

#include "game/progress/story/saga_difficulty_extensions.h"

namespace velmora {

std::optional<HeroStageDefinition> HeroStagesManager::GetHeroStageDefinition(const std::string& stageId,
                                                                             SagaDifficulty difficulty) const {
  // The same stage id can be defined at one difficulty and absent at another, so only this
  // difficulty's list is searched.
  const auto& definitions = config->heroStagesPerDifficulty[difficulty].definitions;
  const auto found = std::ranges::find(definitions, stageId, &HeroStageDefinition::stageId);
  return found == definitions.end() ? std::nullopt : std::optional(*found);
}

const RewardBundle& HeroStagesManager::GetRewardBundleForRarity(ObjectRarity rarity) const {
  return config->rewardBundleForRarityMap[rarity];
}

std::vector<StageAndDifficulty> HeroStagesManager::GetAllHeroStagesForCharacter(int32_t characterId) const {
  std::vector<StageAndDifficulty> stages;
  // Within a difficulty the config's order is kept. A stage defined for the hero at two
  // difficulties gives two entries.
  for (const SagaDifficulty difficulty : SAGA_DIFFICULTY_ORDER) {
    for (const HeroStageDefinition& definition : config->heroStagesPerDifficulty[difficulty].definitions) {
      if (definition.characterId == characterId) stages.push_back({definition.stageId, difficulty});
    }
  }
  return stages;
}

}  // namespace velmora
