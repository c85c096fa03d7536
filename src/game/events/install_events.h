#pragma once

namespace velmora {

class Container;

// Live events and the definitions of the trials. Needs the backend client and the arena.
void InstallEvents(Container& container);

}  // namespace velmora
