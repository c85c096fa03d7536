#pragma once

namespace velmora {

class Container;

// The summons and the treasury. Install it after progress, whose services must have started first.
void InstallShop(Container& container);

}  // namespace velmora
