#pragma once

#include <cstdint>
#include <string>

namespace velmora {

class IAnalyticsManager;
class Mine;
class Player;

// The tournament energy that a place on a tournament's map costs to capture while nobody guards it, or to abandon.
namespace MineEnergy {

// What the server asked for the place when it was last looked at, or else what its kind and level cost.
int32_t CostOf(const Mine& mine);

// Spends `amount` of the player's tournament energy on `mine`, reported under `source` with what remains; false,
// spending nothing, when the player holds less.
bool Spend(Player& player, const Mine& mine, int32_t amount, const std::string& source, IAnalyticsManager& analytics);

// The sources under which the capture and the abandoning of a place report their energy.
inline constexpr char CAPTURE_SOURCE[] = "EmptyMineCaptured";
inline constexpr char ABANDON_SOURCE[] = "MineAbandoned";

}  // namespace MineEnergy
}  // namespace velmora
