/*
 * Declares the function that adds the map bindings to a container.
 */
#pragma once

namespace velmora {

class Container;

void InstallMaps(Container& container);

}  // namespace velmora
