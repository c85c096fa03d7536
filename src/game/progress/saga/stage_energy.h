#pragma once

#include <cstdint>
#include <string>

namespace velmora {

class IAnalyticsManager;
class IPlayerEnergyManager;
enum class EnergyType : int32_t;

// The energy that a stage of an episode costs to play or to complete at once.
namespace StageEnergy {

// Spends `amount` of the episode's energy, `energy` being its manager, and reports it with `source` and what remains.
// The player must hold the amount: the stage's popup lets a stage start only then.
void Spend(IPlayerEnergyManager& energy, IAnalyticsManager& analytics, EnergyType type, int32_t amount,
           const std::string& source);

}  // namespace StageEnergy
}  // namespace velmora
