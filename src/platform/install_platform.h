#pragma once

namespace velmora {

class Container;

// Binds the device services' local stand-ins. Links are only recorded, until a program with a window binds
// `SystemDesktop` as `IDesktop` on top. Choose the `Folders` first.
void InstallPlatform(Container& container);

}  // namespace velmora
