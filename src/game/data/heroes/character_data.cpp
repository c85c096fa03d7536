/*
 * Builds, copies, compares and stores the state of an owned hero. Two field lists, Standing and
 * TrainingCounters, serve both copying and comparing, so the two operations agree on those fields.
 * CopyFrom takes the standing fields and artifacts and then hands over to UpdateWithTrainingData,
 * which can also be called alone to leave level, rank and the like untouched. CharacterDTO adds a
 * snapshot of power and health taken from a live hero.
 */
#include "game/data/heroes/character_data.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/progression/character_progression_config.h"
#include "game/heroes/character.h"

namespace velmora {

namespace {

// 0 is the default of `baseId`, so it marks a record that was never filled in. `source` ends up in
// the message and tells which constructor was called.
void RequireBaseId(int32_t baseId, std::string_view source) {
  if (baseId != 0) return;
  throw std::invalid_argument(
      Format("CharacterData {0} - baseId cannot be 0, look at stack trace and logs for hints.", source));
}

// Gives an empty Ref when no provider has the label; both callers test for that.
Ref<HealthProvider> FindLabel(const std::vector<Ref<HealthProvider>>& providers, std::string_view label) {
  return Find(providers, [&](const auto& provider) { return provider->label == label; });
}

// What CopyFrom takes over on top of the training data.
template <typename Data>
auto Standing(Data& data) {
  // std::tie yields a tuple of references, so assigning to it writes the members themselves. As a
  // template it accepts const and non-const records. A field added here takes part in both
  // CopyFrom and Equals.
  return std::tie(data.baseId, data.serialId, data.skinId, data.experienceTowardsNextLevel, data.name, data.level,
                  data.positionIndex, data.worldStatus, data.overworldLocation, data.intent, data.rank,
                  data.ascensionLevel, data.boostType, data.boostEndTime, data.isSacrificeLocked);
}

template <typename Data>
auto TrainingCounters(Data& data) {
  return std::tie(data.statusStartTime, data.statusCostSeconds, data.upgradePoints, data.freeUpgradePoints,
                  data.heroPoints, data.freeHeroPoints);
}

}  // namespace

CharacterData::CharacterData(int32_t baseId, int32_t startingLevel, int32_t startingRank,
                             int32_t startingAscensionLevel)
    : baseId(baseId),
      level(startingLevel),
      rank(startingRank),
      ascensionLevel(startingAscensionLevel),
      statLevels(STAT_COUNT) {
  // By now `statLevels` holds STAT_COUNT zeros, while `abilities` and `healthProviders` are still
  // empty.
  RequireBaseId(baseId, "ctor1");
}

CharacterData::CharacterData(const CharacterData& copy) : IPerTierCharacterData() {
  // Runs before anything is taken over, so a record with base id 0 is refused rather than
  // duplicated.
  RequireBaseId(copy.baseId, "ctor2");
  CopyFrom(copy);
}

void CharacterData::CopyFrom(const CharacterData& copy) {
  Standing(*this) = Standing(copy);
  // An empty source list means "nothing to take over": a target with artifact 5 keeps it when the
  // source has none. UpdateWithTrainingData treats tomes, stat levels and abilities the same way.
  if (!copy.equippedArtifacts.empty()) equippedArtifacts = copy.equippedArtifacts;
  UpdateWithTrainingData(copy);
}

void CharacterData::UpdateWithTrainingData(const CharacterData& copy) {
  for (const Ref<HealthProvider>& provider : copy.healthProviders) {
    // A label that is missing here gets a HealthProvider of its own, so later health changes in
    // one record do not reach the other. If this record has label A at 10 and the source has A at
    // 50 and B at 30, the result is A at 10 and B at 30.
    if (!FindLabel(healthProviders, provider->label)) healthProviders.push_back(MakeRef<HealthProvider>(*provider));
  }
  TrainingCounters(*this) = TrainingCounters(copy);
  if (!copy.freeTomes.empty()) freeTomes = copy.freeTomes;
  if (!copy.statLevels.empty()) statLevels = copy.statLevels;
  if (!copy.abilities.empty()) {
    // The copies are gathered aside, so the source list has been read to its end before this
    // record's list is replaced.
    std::vector<Ref<AbilityData>> copies;
    for (const Ref<AbilityData>& ability : copy.abilities) copies.push_back(ability->Copy());
    abilities = std::move(copies);
  }
}

bool CharacterData::Equals(const CharacterData& other) const {
  // Compares abilities by content, pair by pair in slot order; lists of different length are
  // unequal.
  const auto sameLevels = [](const Ref<AbilityData>& a, const Ref<AbilityData>& b) { return a->Equals(*b); };
  return Standing(*this) == Standing(other) && TrainingCounters(*this) == TrainingCounters(other) &&
         statLevels == other.statLevels && equippedArtifacts == other.equippedArtifacts &&
         std::ranges::equal(abilities, other.abilities, sameLevels);
}

bool CharacterData::IsExtendedData() const {
  // A record fresh from the four-argument constructor fails this test: its world status is still
  // Init and it has no abilities.
  return worldStatus != CharacterWorldStatus::Init && level != 0 && !statLevels.empty() && !abilities.empty();
}

int32_t CharacterData::Health(std::string_view healthLabel) const {
  const Ref<HealthProvider> provider = FindLabel(healthProviders, healthLabel);
  // An unknown label gives 0, the same as a known label whose health is 0.
  return provider ? provider->currHealth : 0;
}

int32_t CharacterData::TotalXp() const {
  // Summed in 64 bits, so that many levels cannot overflow before the total is brought back to 32
  // bits.
  int64_t total = experienceTowardsNextLevel;
  // Adds the cost of each level already passed, but not of the current one. At level 3 with 50
  // points, and costs of 100 and 200 for levels 1 and 2, the total is 350. At level 1 or below,
  // only the current points count.
  for (int32_t passed = 1; passed < level; ++passed)
    total += CharacterProgressionConfig::GetLevelConfig(passed).xpForNextLevel;
  return SaturateToInt(total);
}

CharacterDTO::CharacterDTO(const Character& hero)
    : CharacterData(*hero.Data()),
      calculatedPower(hero.Power()),
      health(hero.GetHealth(GameConsts::Healing::PredefinedLabels::STORY)) {}

// Includes `reservesIndex`, although CopyFrom and Equals leave it out.
void CharacterData::Fields(Archive& a) {
  a("baseId", baseId);
  a("serialId", serialId);
  a("skinId", skinId);
  a("experienceTowardsNextLevel", experienceTowardsNextLevel);
  a("name", name);
  a("level", level);
  a("upgradePoints", upgradePoints);
  a("freeUpgradePoints", freeUpgradePoints);
  a("healthProviders", healthProviders);
  a("positionIndex", positionIndex);
  a("reservesIndex", reservesIndex);
  a("abilities", abilities);
  a("worldStatus", worldStatus);
  a("statusStartTime", statusStartTime);
  a("statusCostSeconds", statusCostSeconds);
  a("overworldLocation", overworldLocation);
  a("intent", intent);
  a("rank", rank);
  a("ascensionLevel", ascensionLevel);
  a("heroPoints", heroPoints);
  a("freeHeroPoints", freeHeroPoints);
  a("freeTomes", freeTomes);
  a("statLevels", statLevels);
  a("equippedArtifacts", equippedArtifacts);
  a("boostType", boostType);
  a("boostEndTime", boostEndTime);
  a("isSacrificeLocked", isSacrificeLocked);
}

void CharacterDTO::Fields(Archive& a) {
  CharacterData::Fields(a);
  a("calculatedPower", calculatedPower);
  a("health", health);
}

}  // namespace velmora
