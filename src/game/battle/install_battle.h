#pragma once

namespace velmora {

class Container;

// The board's rules, the orchestrator and the handlers that finish challenges and mine battles.
void InstallBattle(Container& container);

}  // namespace velmora
