/*
 * Declares the single call that installs the animated popups into a container.
 */
#pragma once

namespace velmora {

class Container;

void InstallAnimatedPopups(Container& container);

}  // namespace velmora
