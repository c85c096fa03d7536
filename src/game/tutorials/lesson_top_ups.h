#pragma once

#include <cstdint>

namespace velmora {

class IPlayerEnergyManager;
class Player;

// What a lesson that teaches spending gives the player first, so that it never stalls on a purse too light for it:
// each raises one balance to the lesson's amount and leaves a larger one as it is.
namespace LessonTopUps {

// Gold raised to `amount`, counted by the side quests as gold collected.
void EnsureGold(Player& player, int32_t amount);

// Energy of the manager's kind raised to `amount`.
void EnsureEnergy(IPlayerEnergyManager& energy, int32_t amount);

// Hero souls of `rank`, from 1 to 6, raised to `amount`. They are written into the inventory as they are, heard by
// nothing and counted by no quest. A rank outside 1 to 6 throws std::out_of_range.
void EnsureHeroSouls(Player& player, int32_t rank, int32_t amount);

}  // namespace LessonTopUps
}  // namespace velmora
