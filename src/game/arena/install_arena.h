#pragma once

namespace velmora {

class Container;

// Needs the backend client, an `IArenaScreens` and, for reports, an `ISupportMail`.
void InstallArena(Container& container);

}  // namespace velmora
