#pragma once

namespace velmora {

class Container;

// The painted sceneries behind screens and panels.
void InstallBackgrounds(Container& container);

}  // namespace velmora
