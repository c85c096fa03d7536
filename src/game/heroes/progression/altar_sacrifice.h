#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Character;
class IAnalyticsManager;
class Player;
enum class ObjectRarity : int32_t;

// What every altar does with the heroes offered to it.
namespace AltarSacrifice {

// Takes each offered hero from the player for good (its artifacts come off first), counts it for the side quests and
// reports it under `gameSource`, in the order offered.
void SacrificeCharacters(Player& player, const Character& target, const std::vector<Ref<Character>>& sacrifices,
                         IAnalyticsManager* analytics, const std::string& gameSource);
// How many heroes of each rarity were offered; a rarity that none has is absent.
std::map<ObjectRarity, int32_t> CountPerRarity(const std::vector<Ref<Character>>& sacrifices);

}  // namespace AltarSacrifice
}  // namespace velmora
