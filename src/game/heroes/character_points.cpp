/*
 * Handles the two currencies a hero spends, upgrade points on abilities and hero points on stat
 * levels, together with training tomes. Points can be spent automatically, taken over from a
 * trained copy of the hero, or refunded in full. ValidateData checks each balance against the
 * total that the progression system grants and refunds everything when more was spent than
 * granted. The free balances are kept apart and are capped by the matching unspent balance during
 * validation.
 */
#include "game/heroes/character.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "core/collections/sort.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "game/data/consts/character_consts.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/progression/hero_points_cost_config.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/progression/progression_system.h"
#include "game/heroes/training/tomes_triplet.h"
#include "game/player/items/item_kinds.h"

namespace velmora {
namespace {

size_t TomeIndex(TomeType tomeType) {
  if (!IsDefined(tomeType)) throw std::out_of_range("tomeType: Unhandled enum param: " + ToString(tomeType));
  return static_cast<size_t>(tomeType);
}

}  // namespace

int32_t Character::UpgradePoints() const { return data->upgradePoints; }
int32_t Character::FreeUpgradePoints() const { return data->freeUpgradePoints; }
void Character::SetFreeUpgradePoints(int32_t points) { data->freeUpgradePoints = points; }
int32_t Character::HeroPoints() const { return data->heroPoints; }
void Character::SetHeroPoints(int32_t points) { data->heroPoints = points; }
int32_t Character::FreeHeroPoints() const { return data->freeHeroPoints; }
void Character::SetFreeHeroPoints(int32_t points) { data->freeHeroPoints = points; }

void Character::SetUpgradePoints(int32_t points) {
  if (std::exchange(data->upgradePoints, points) != points) ClearAIScheme();
}

int32_t Character::GetFreeTomesByType(TomeType tomeType) const {
  const size_t index = TomeIndex(tomeType);
  // The stored list may be shorter than the enum; a missing entry counts as zero.
  return index < data->freeTomes.size() ? data->freeTomes[index] : 0;
}

void Character::SetFreeTomesByType(TomeType tomeType, int32_t amount) {
  data->freeTomes.resize(EnumValues<TomeType>().size());
  data->freeTomes[TomeIndex(tomeType)] = amount;
}

bool Character::HasAnyAvailableUpgrades() const {
  return ProgressionSystem::CanUpgradeCharacterAbilities(*this) ||
         ProgressionSystem::CanUpgradeCharacterHeroPoints(*this);
}

// Buys upgrades until the next one is too expensive and returns the rest. With 10 points and costs
// of 3, 4 and 5 it buys two and returns 3.
int32_t Character::UpgradeAbility(Ability& ability, int32_t upgradePoints) {
  while (upgradePoints > 0) {
    const Ability::Upgrade upgrade = ability.GetBestCostUpgrade();
    if (upgradePoints < upgrade.cost) break;
    ability.UpgradeAbilityParam(upgrade.param, upgrade.varId);
    upgradePoints -= upgrade.cost;
  }
  return upgradePoints;
}

Character::PointsPerAbility Character::GetPointsPerAbility() const {
  const std::vector<int32_t> weights = baseData->AbilityUpgradeWeights();
  // At least 1, so missing or zero weights do not divide by zero.
  const auto totalWeight = static_cast<float>(std::max(1, std::reduce(weights.begin(), weights.end())));
  PointsPerAbility points{{}, UpgradePoints()};
  for (const int32_t weight : weights) {
    // Shares round down and the loss stays in the remainder: 10 points over weights 1, 1 and 2
    // give 2, 2 and 5, with 1 left.
    points.shares.push_back(FloorToInt(static_cast<float>(weight * UpgradePoints()) / totalWeight));
    points.remainder -= points.shares.back();
  }
  return points;
}

void Character::AutoSpendHeroPoints() {
  while (true) {
    // The lowest stat is raised first, which keeps the levels even. Once the lowest has reached
    // the limit, every stat has, so the loop can stop.
    int32_t& lowestLevel = *std::ranges::min_element(data->statLevels);
    const int32_t price = ProgressionSystem::UpgradePointsCostPerLevel(lowestLevel + 1);
    if (HeroPoints() < price || lowestLevel >= GameConsts::Characters::EvolutionValues::MAX_LEVEL_PER_HERO_STAT) break;
    ++lowestLevel;
    data->heroPoints -= price;
  }
  RefreshStats();
}

void Character::AutoSpendUpgradePoints() {
  const std::vector<int32_t> weights = baseData->AbilityUpgradeWeights();
  // The weights are indexed by ability below, so each ability needs one.
  if (abilities.size() > weights.size()) {
    VortisanLogger::LogReportedError("Got more abilities than configured weights, skipping auto spend");
    return;
  }
  auto [shares, left] = GetPointsPerAbility();
  for (size_t i = 0; i < shares.size(); ++i) {
    // A share that has no ability goes back to the pool, along with what the others could not
    // spend.
    left += i < abilities.size() ? UpgradeAbility(*abilities[i], shares[i]) : shares[i];
  }

  std::vector<size_t> byWeight(abilities.size());
  std::iota(byWeight.begin(), byWeight.end(), 0);
  StableSort(byWeight, [&](size_t a, size_t b) { return weights[a] > weights[b]; });
  // The pool is then offered to the heaviest ability first, and equal weights keep the ability
  // order.
  for (const size_t index : byWeight) left = UpgradeAbility(*abilities[index], left);
  SetUpgradePoints(left);
}

void Character::AutoSpendPoints() {
  AutoSpendHeroPoints();
  AutoSpendUpgradePoints();
}

Character::PointsDiff Character::GetUpgradePointsDiff(const Character& toCharacter) const {
  return {std::max(0, UpgradePoints() - toCharacter.UpgradePoints()),
          std::max(0, HeroPoints() - toCharacter.HeroPoints())};
}

void Character::UpgradeCharacter(const Character& toCharacter, const TomesTriplet& freeTomesUsed) {
  // A trained copy holds fewer points than this hero; the difference is what training cost.
  const PointsDiff spent = GetUpgradePointsDiff(toCharacter);
  if (spent.upgradePoints == 0 && spent.heroPoints == 0) return;

  // The copy may be stale in everything but its upgrades.
  CharacterData trained(*toCharacter.data);
  // Timers and free balances come from this hero, not from the copy. Free points stop at zero: 5
  // free with 8 spent leave 0.
  trained.statusStartTime = StatusStartTime();
  trained.statusCostSeconds = StatusCostSeconds();
  trained.freeUpgradePoints = std::max(0, FreeUpgradePoints() - spent.upgradePoints);
  trained.freeHeroPoints = std::max(0, FreeHeroPoints() - spent.heroPoints);
  trained.freeTomes.clear();
  for (const TomeType type : EnumValues<TomeType>()) {
    // Entries are appended in enum order and read back by enum number, so the two must agree.
    trained.freeTomes.push_back(std::max(0, GetFreeTomesByType(type) - freeTomesUsed.AmountOf(type)));
  }
  data->UpdateWithTrainingData(trained);
  ClearAIScheme();
  RefreshAbilityList();
}

void Character::ResetAllUpgrades(const HeroPointsCostConfig& provider) {
  // Tomes are refunded from the stat levels, so this runs before the spent points are cleared.
  ResetTomesByStatLevels(provider);
  // Everything granted but not held counts as spent: a total of 20 with 5 held refunds 15 and
  // brings the balance back to 20.
  const int32_t refundedUpgradePoints = ProgressionSystem::UpgradePointsTotalPerCharacter(*this) - UpgradePoints();
  const int32_t refundedHeroPoints = ProgressionSystem::HeroPointsTotalPerCharacter(*data) - HeroPoints();
  ProgressionSystem::ClearPointsSpentPerCharacter(*this);

  SetUpgradePoints(UpgradePoints() + refundedUpgradePoints);
  SetFreeUpgradePoints(std::max(0, FreeUpgradePoints() + refundedUpgradePoints));
  SetHeroPoints(HeroPoints() + refundedHeroPoints);
  SetFreeHeroPoints(std::max(0, FreeHeroPoints() + refundedHeroPoints));
  SetCurrHealth(CurrHealth());
  RefreshAbilityList();
}

void Character::ResetTomesByStatLevels(const HeroPointsCostConfig& provider) {
  for (const CharacterStats stat : EnumValues<CharacterStats>()) {
    for (int32_t level = 1; level <= StatLevel(stat); ++level) {
      const auto price = provider.GetTomesCostFor(Rarity(), level);
      // The first level without a price ends the refund for this stat.
      if (!price) break;
      SetFreeTomesByType(price->tomeType, GetFreeTomesByType(price->tomeType) + price->cost);
    }
  }
}

Character::ValidationResult Character::ValidateData(int32_t nextCharacterId, const HeroPointsCostConfig& provider) {
  if (data->serialId < 1) data->serialId = nextCharacterId;
  data->intent = CharacterIntent::Default;
  const ValidationResult upgradePointsResult = ValidateUpgradePoints(provider);
  const ValidationResult heroPointsResult = ValidateHeroPoints(provider);
  // A reset in the first check also refunds hero points, so the second may find nothing wrong; the
  // first result must not be lost.
  return upgradePointsResult == ValidationResult::Reset ? upgradePointsResult : heroPointsResult;
}

Character::ValidationResult Character::ValidateUpgradePoints(const HeroPointsCostConfig& provider) {
  const int32_t unspent = ProgressionSystem::UpgradePointsTotalPerCharacter(*this) -
                          ProgressionSystem::UpgradePointsSpentPerCharacter(*this);
  if (unspent < 0) {
    ResetAllUpgrades(provider);
  } else {
    // The balance can only go down here: 20 granted and 14 spent allow 6, so 9 becomes 6.
    SetUpgradePoints(std::min(UpgradePoints(), unspent));
  }
  SetFreeUpgradePoints(std::min(FreeUpgradePoints(), UpgradePoints()));
  return unspent < 0 ? ValidationResult::Reset : ValidationResult::None;
}

Character::ValidationResult Character::ValidateHeroPoints(const HeroPointsCostConfig& provider) {
  const int32_t unspent =
      ProgressionSystem::HeroPointsTotalPerCharacter(*data) - ProgressionSystem::HeroPointsSpentPerCharacter(*this);
  if (unspent < 0) {
    ResetAllUpgrades(provider);
  } else {
    SetHeroPoints(std::min(HeroPoints(), unspent));
  }
  // Capped last, after the unspent balance has settled.
  SetFreeHeroPoints(std::min(FreeHeroPoints(), HeroPoints()));
  return unspent < 0 ? ValidationResult::Reset : ValidationResult::None;
}

}  // namespace velmora
