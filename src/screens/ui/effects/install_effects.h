#pragma once

namespace velmora {

class Container;

// The small components that animate or arrange what they stand on.
void InstallEffects(Container& container);

}  // namespace velmora
