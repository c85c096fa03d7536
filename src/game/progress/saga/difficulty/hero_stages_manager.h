/*
 * Declares the lookup between stages and the heroes whose orbs they give. It works both ways: from
 * a stage and difficulty to its definition, and from a hero to its stages. The implementation
 * reads everything from one injected config.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "game/data/stages/hero_stages_config_object.h"

namespace velmora {

struct StageAndDifficulty {
  std::string stageId;
  SagaDifficulty difficulty = SagaDifficulty::Normal;

  // Equal only when both id and difficulty match, so one stage at two difficulties is two
  // different values.
  bool operator==(const StageAndDifficulty&) const = default;
};

// Which stages give the orbs of one particular hero, at each difficulty.
class IHeroStagesManager {
 public:
  virtual ~IHeroStagesManager() = default;

  // Empty when the stage is no hero stage at that difficulty.
  virtual std::optional<HeroStageDefinition> GetHeroStageDefinition(const std::string& stageId,
                                                                    SagaDifficulty difficulty) const = 0;
  // The reference points into the config, so it must not outlive it.
  virtual const RewardBundle& GetRewardBundleForRarity(ObjectRarity rarity) const = 0;
  // The easiest difficulty first.
  virtual std::vector<StageAndDifficulty> GetAllHeroStagesForCharacter(int32_t characterId) const = 0;
};

class HeroStagesManager : public IHeroStagesManager {
 public:
  std::optional<HeroStageDefinition> GetHeroStageDefinition(const std::string& stageId,
                                                            SagaDifficulty difficulty) const override;
  const RewardBundle& GetRewardBundleForRarity(ObjectRarity rarity) const override;
  std::vector<StageAndDifficulty> GetAllHeroStagesForCharacter(int32_t characterId) const override;

 private:
  Inject<HeroStagesConfigObject> config;
};

}  // namespace velmora
