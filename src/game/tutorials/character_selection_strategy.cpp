#include "game/tutorials/character_selection_strategy.h"

#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/player/player.h"

namespace velmora::CharacterSelectionStrategy {

bool CanTrainCharacter(const Character& hero) {
  // The lesson shows training on the hero's first skill: points that buy no level of it would leave the player
  // before a level that cannot be tapped.
  return hero.UpgradePoints() >= MIN_UPGRADE_POINTS_FOR_TRAINING && !hero.Abilities().empty() &&
         ProgressionSystem::CanUpgradeAbility(hero, *hero.Abilities().front());
}

bool CanLevelUpCharacter(const Character& hero, int32_t totalExperienceHeld) {
  return hero.Rarity() != RARITY_TO_EXCLUDE_FOR_LEVEL_UP && totalExperienceHeld >= hero.ExperienceNeededForNextLevel();
}

bool CanSelectCharacterByClass(const Character& hero, const std::string& classId) {
  return hero.CharClass() == classId;
}

bool CanRankUpCharacter(const Character& hero, const std::string& classId, const Player& player) {
  if (!classId.empty() && classId != hero.CharClass()) return false;
  return player.CanRankUpCharacter(hero);
}

bool DidRecruitCharacter(int32_t baseId, const Player& player) {
  for (const Ref<Character>& hero : player.AllCharacters()) {
    if (hero->BaseId() == baseId) return true;
  }
  return false;
}

}  // namespace velmora::CharacterSelectionStrategy
