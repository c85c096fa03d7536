/*
 * Declares the single function that registers the analytics bindings in a Container.
 */
#pragma once

namespace velmora {

class Container;

void InstallAnalytics(Container& container);

}  // namespace velmora
