#pragma once

namespace velmora {

class Container;

// The battle scene's loader and views. The engine and the common widgets must be installed.
void InstallBattleView(Container& container);

}  // namespace velmora
