/*
 * Turns a character's rank, level, ascension and equipped artifacts into a power figure, and that
 * figure into experience.
 */
#include "game/data/progression/experience_config.h"

#include <algorithm>
#include <cmath>

#include "core/math/mathf.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"

namespace velmora {

// Rank and level start at 1, so their exponents are reduced by one; ascension starts at 0 and is
// used as it is. A character at rank 1, level 1 and ascension 0 therefore has all three factors at
// 1.
float ExperienceConfig::ExpPower(const Character& character) {
  const float rankFactor = std::pow(XP::RANK_EXP, static_cast<float>(character.Rank() - 1));
  const float levelFactor = std::pow(XP::LEVEL_EXP, static_cast<float>(character.Level() - 1));
  const float ascensionFactor = std::pow(XP::ASCEND_EXP, static_cast<float>(character.AscensionLevel()));
  int32_t artifactsPower = 0;
  for (const auto& [position, artifact] : character.EquippedArtifacts())
    artifactsPower += artifact ? artifact->Power() : 0;
  const float basePower = character.BaseData().baseXpMultiplier * XP::POWER_INDICATION_MULTIPLIER;
  // Artifact power is added after the multiplication, so the growth factors do not scale it. The
  // result is at least 1.
  return std::max(ascensionFactor * (basePower * rankFactor * levelFactor) + static_cast<float>(artifactsPower), 1.0f);
}

// Dynamic battle objects give nothing. For the others, a power at the floor of 1 yields XP_MULT
// rounded, since 1 to any power is 1.
int32_t ExperienceConfig::ExpFromCharacter(const Character& character) {
  if (character.BaseData().type == CharacterTypes::CharacterTypeDynamicBattleObject) return 0;
  return RoundToInt(std::pow(ExpPower(character), XP::XP_EXP) * XP::XP_MULT);
}

}  // namespace velmora
