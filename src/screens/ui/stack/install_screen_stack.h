#pragma once

namespace velmora {

class Container;

// The stack, the object factory, and the popup and sorting views. It needs the engine.
void InstallScreenStack(Container& container);

}  // namespace velmora
