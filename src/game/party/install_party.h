/*
 * Declares the call that binds the party's services in a container.
 */
#pragma once

namespace velmora {

class Container;

void InstallParty(Container& container);

}  // namespace velmora
