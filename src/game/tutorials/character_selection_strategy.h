#pragma once

#include <cstdint>
#include <string>

#include "game/data/enums/object_rarity.h"

namespace velmora {

class Character;
class Player;

// The hero tests that the tutorials' unlock conditions and their hero-picking steps share.
namespace CharacterSelectionStrategy {

inline constexpr int32_t MIN_UPGRADE_POINTS_FOR_TRAINING = 1;
inline constexpr ObjectRarity RARITY_TO_EXCLUDE_FOR_LEVEL_UP = ObjectRarity::Common;

// Points to spend, and enough of them for a level of the first skill, which the training lesson shows.
bool CanTrainCharacter(const Character& hero);
bool CanLevelUpCharacter(const Character& hero, int32_t totalExperienceHeld);
bool CanSelectCharacterByClass(const Character& hero, const std::string& classId);
// An empty class id lets every class through.
bool CanRankUpCharacter(const Character& hero, const std::string& classId, const Player& player);
bool DidRecruitCharacter(int32_t baseId, const Player& player);

}  // namespace CharacterSelectionStrategy

}  // namespace velmora
