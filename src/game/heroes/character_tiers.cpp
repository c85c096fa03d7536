/*
 * Turns levels, ranks and ascensions into hero points and upgrade points. All three are stored in
 * `data` and looked up in the progression config, and every step up hands its config entry to
 * AddPointsByTierConfig. Rank ties them together: it sets the level cap that HasMoreLevels checks
 * and limits how far a hero can ascend. LevelUp runs from ExperienceHolder::SetLevel, after the
 * new level has been stored.
 */
#include "game/heroes/character.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "game/data/consts/character_consts.h"
#include "game/data/heroes/character_data.h"
#include "game/data/progression/character_progression_config.h"

namespace velmora {

namespace Config = CharacterProgressionConfig;

int32_t Character::ExperienceTowardsNextLevelData() const { return data->experienceTowardsNextLevel; }
void Character::SetExperienceTowardsNextLevelData(int32_t value) { data->experienceTowardsNextLevel = value; }
// A stored level above CONFIG_MAX_LEVEL reads as that cap, although SetLevelData stores it
// unchanged.
int32_t Character::LevelData() const { return std::min(data->level, GameConsts::Characters::CONFIG_MAX_LEVEL); }
void Character::SetLevelData(int32_t level) { data->level = level; }
int32_t Character::MaxLevel() const { return Config::GetRankConfig(Rank()).maxLevel; }
int32_t Character::XpForNextLevel(int32_t level) const { return Config::GetLevelConfig(level).xpForNextLevel; }
bool Character::ShouldGainXP() const { return IsAlive() && HasMoreLevels(); }
bool Character::IsPlayerAbsoluteMaxLevel() const { return Level() >= GameConsts::Characters::PLAYER_MAX_LEVEL; }

void Character::LevelUp() {
  AddPointsByTierConfig(Config::GetLevelConfig(Level()));
  AdjustCurrentHealthAfterLevelUp();
  SetShouldShowUpgradable(true);
}

int32_t Character::GetDisplayLevel(int32_t rawLevel) const {
  // Levels are shown relative to the rank's base: with a baseLevel of 11, raw level 13 shows as 3,
  // and anything below 11 shows as 1.
  return std::max(1, rawLevel - Config::GetRankConfig(Rank()).baseLevel + 1);
}

bool Character::WillLevelUp(int32_t xp) const {
  return ShouldGainXP() && xp + ExperienceTowardsNextLevel() >= ExperienceForNextLevel();
}

int32_t Character::Rank() const { return data->rank; }
void Character::SetRank(int32_t rank) { data->rank = rank; }
int32_t Character::AscensionLevel() const { return data->ascensionLevel; }
void Character::SetAscensionLevel(int32_t ascensionLevel) { data->ascensionLevel = ascensionLevel; }

void Character::RankUpCharacter() {
  const bool isInGrounds = Status() == CharacterWorldStatus::TrainingGrounds;
  // The stint is closed under the old rank's level cap. It can only restart once the new cap is in
  // place, because StartTrainingGrounds refuses a hero without more levels.
  if (isInGrounds) StopTrainingGrounds();
  ++data->rank;
  // Rank() is read after the increment, so going from 2 to 3 awards the points of rank 3.
  // GoldCostToRankup and EvoItemsToRankup, asked beforehand, read the entry of rank 2.
  AddPointsByTierConfig(Config::GetRankConfig(Rank()));
  SetShouldShowUpgradable(true);
  onRankUp();
  // Must follow the increment: at the old rank's level cap, OnExperienceChanged would reset the
  // gained experience to 0.
  GainExperience(ExperienceNeededForNextLevel(), ExperienceSource::RankUp);
  if (isInGrounds) StartTrainingGrounds(false);
}

void Character::AscendCharacter() {
  if (AscensionLevel() >= GameConsts::Characters::MAX_ASCENSION_LEVEL) {
    VortisanLogger::LogReportedError("Attempting to ascend a max ascended character");
    return;
  }
  // Ascension cannot overtake rank: at rank 3 and ascension 3 the call ends here until the hero
  // ranks up. HasMoreAscendLevels applies the same two limits, so callers can ask first.
  if (AscensionLevel() >= Rank()) {
    VortisanLogger::LogReportedError("Attempting to ascend a character past it's rank");
    return;
  }
  ++data->ascensionLevel;
  AddPointsByTierConfig(Config::GetAscensionConfig(AscensionLevel()));
  SetShouldShowUpgradable(true);
  onAscended();
}

bool Character::HasMoreAscendLevels() const {
  return AscensionLevel() < std::min(GameConsts::Characters::MAX_ASCENSION_LEVEL, Rank());
}

int32_t Character::GoldCostToRankup() const {
  const auto baseCost = static_cast<float>(Config::GetRankConfig(Rank()).goldCost);
  // Rounds down: 101 gold at a multiplier of 1.5 makes 151.5 and costs 151.
  return FloorToInt(baseCost * Config::GetRankUpGoldCostMultiplier(Rarity()));
}

int32_t Character::GoldCostToAscend() const { return Config::GetAscensionConfig(AscensionLevel()).goldCost; }
int32_t Character::EvoItemsToRankup() const { return Config::GetRankConfig(Rank()).orbsToRankUp; }

void Character::AddPointsByTierConfig(const CharacterPerTierConfig& tierConfig) {
  SetHeroPoints(HeroPoints() + tierConfig.heroPointsGained);
  SetUpgradePoints(UpgradePoints() + tierConfig.skillPointsGained);
}

}  // namespace velmora
