/*
 * Each change of experience is stored, announced through onXpChanged and then spent on levels, one
 * SetLevel call per level.
 */
#include "game/heroes/experience_holder.h"

#include <algorithm>

namespace velmora {

void ExperienceHolder::SetLevel(int32_t level) {
  const int32_t oldLevel = LevelData();
  SetLevelData(level);
  if (level <= oldLevel) return;
  LevelUp();
  onLevelUp(*this);
}

int32_t ExperienceHolder::ExperienceNeededForNextLevel() const {
  return std::max(0, ExperienceForNextLevel() - ExperienceTowardsNextLevel());
}

int32_t ExperienceHolder::TotalXp() const {
  int32_t total = ExperienceTowardsNextLevelData();
  // At level 3 with 40 stored and costs of 100 and 150, the total is 290.
  for (int32_t level = 1; level < LevelData(); ++level) total += XpForNextLevel(level);
  return total;
}

void ExperienceHolder::SetExperienceTowardsNextLevel(int32_t value, ExperienceSource source) {
  SetExperienceTowardsNextLevelData(value);
  OnExperienceChanged(source);
}

void ExperienceHolder::GainExperience(int32_t experience, ExperienceSource source) {
  if (experience != 0) SetExperienceTowardsNextLevel(ExperienceTowardsNextLevelData() + experience, source);
}

void ExperienceHolder::OnExperienceChanged(ExperienceSource source) {
  onXpChanged(*this, source);
  while (HasMoreLevels() && ExperienceTowardsNextLevelData() >= ExperienceForNextLevel()) {
    // Subtract before raising the level, because ExperienceForNextLevel() changes with it. With
    // 260 stored and costs of 100 and 150, two levels are gained and 10 is left.
    SetExperienceTowardsNextLevelData(ExperienceTowardsNextLevelData() - ExperienceForNextLevel());
    SetLevel(LevelData() + 1);
  }
  // Experience left over at the level cap is dropped, not kept for a later, higher cap.
  if (!HasMoreLevels()) SetExperienceTowardsNextLevelData(0);
}

}  // namespace velmora
