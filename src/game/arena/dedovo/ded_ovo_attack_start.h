#pragma once

namespace velmora {

class IEnergyManagerProvider;
struct EnergyConfiguration;

// The opening of an arena attack on the server.
namespace DedOvoAttackStart {

// An attack that the server would not open is not fought: the arena's energy that its fight button paid as the
// attack was chosen goes back, once for each refused start.
void RefundRefused(IEnergyManagerProvider& energy, const EnergyConfiguration& configuration);

}  // namespace DedOvoAttackStart
}  // namespace velmora
