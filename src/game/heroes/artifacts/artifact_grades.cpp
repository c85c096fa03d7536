/*
 * Builds the higher star grades of each authored artifact and prices artifacts by their stars.
 * Grades are separate data objects with their own ids, made once from the one-star original.
 * Prices start from a one-star amount, grow by the same power curve as most buffs, and are then
 * rounded by ToNicePrice.
 */
#include "game/heroes/artifacts/player_artifacts_manager.h"

#include <cmath>

#include "core/math/mathf.h"
#include "core/text/number_text.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/general_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/heroes/abilities/ability.h"

namespace velmora {
namespace {

// What each grade, from two stars up, adds to a range bonus.
constexpr float ADDED_RANGE[] = {0.3f, 0.65f, 1.0f, 1.35f};

// One star gives the exponent 0 and so a factor of 1, which leaves the authored value unchanged;
// each further star multiplies by the base once more.
float GrowthAtStars(int32_t stars) {
  return std::pow(GameConsts::General::ARTIFACT_BASE_UPG, static_cast<float>(stars - 1));
}

// Nerfs keep their authored power at every grade, so only the benefits grow. The status case must
// come before the general one, because its result is a status level and ignores the authored
// power.
float PowerAtStars(const StatModifier& modifier, int32_t stars) {
  if (modifier.BuffOrNerfEffect() != BuffOrNerf::Buff) return modifier.power;
  if (modifier.DoesSetStatus()) {
    const auto topLevel = static_cast<float>(CharacterBattleStatus::MaxLevelForStatusId(modifier.status));
    // The cast keeps the division in floating point. The highest tier yields exactly the top
    // level, and lower ones a proportional share: with a top level of 10, 2 stars of 5 give 4.
    return static_cast<float>(stars) / ArtifactData::MAX_ARTIFACT_TIER * topLevel;
  }
  if (modifier.IsAbilityStat() && modifier.abilityParam == AbilityParamTypes::Range)
    return modifier.power + ADDED_RANGE[stars - 2];
  return modifier.power * GrowthAtStars(stars);
}

Ref<ArtifactData> MakeGrade(const ArtifactData& authored, int32_t stars) {
  std::vector<StatModifier> modifiers = authored.modifiers;
  for (StatModifier& modifier : modifiers) modifier.power = PowerAtStars(modifier, stars);
  // Each star moves the id by one fixed jump, so a grade's id can be worked out from the authored
  // one; three stars add two jumps.
  return MakeRef<ArtifactData>(authored, authored.itemID + (stars - 1) * ArtifactData::ARTIFACT_TIER_JUMPS,
                               std::move(modifiers));
}

int32_t GrowWithStars(int32_t oneStarValue, const ArtifactData& artifact) {
  return RoundToInt(GrowthAtStars(artifact.Stars()) * static_cast<float>(oneStarValue));
}

}  // namespace

std::vector<Ref<ArtifactData>> PlayerArtifactsManager::PopulateArtifactsList(
    std::span<const Ref<ArtifactData>> baseArtifacts) {
  std::vector<Ref<ArtifactData>> artifacts;
  for (const auto& authored : baseArtifacts) {
    artifacts.push_back(authored);
    // Skins have a single grade.
    if (authored->IsSkin()) continue;
    for (int32_t stars = 2; stars <= ArtifactData::MAX_ARTIFACT_TIER; ++stars)
      artifacts.push_back(MakeGrade(*authored, stars));
  }
  return artifacts;
}

int32_t PlayerArtifactsManager::ArtifactUpgradePointsValue(const ArtifactData& artifact) {
  return GrowWithStars(DataLoader::GameEconomyData().artifactPointsPerRarityMap[artifact.rarity], artifact);
}

int32_t PlayerArtifactsManager::ArtifactUpgradePointsNeeded(const ArtifactData& artifact) {
  // The multiplier is applied to points already rounded to an integer, and the product is rounded
  // again before ToNicePrice.
  return ToNicePrice(
      RoundToInt(static_cast<float>(ArtifactUpgradePointsValue(artifact)) * GameConsts::General::ARTIFACT_UPG_MULT), 5);
}

int32_t PlayerArtifactsManager::ArtifactGoldPurchaseCost(const ArtifactData& artifact) {
  return ToNicePrice(ArtifactUpgradePointsValue(artifact) * DataLoader::GameEconomyData().goldPerArtifactPoint, 100);
}

int32_t PlayerArtifactsManager::ArtifactUpgradeGoldCost(const ArtifactData& artifact) {
  return ToNicePrice(GrowWithStars(GameConsts::General::ARTIFACT_BASE_UPGRADE_COST(artifact.rarity), artifact), 100);
}

}  // namespace velmora
