#pragma once

namespace velmora {

class Container;

// The tooltips of single elements and the information tooltip of a reward.
void InstallTooltips(Container& container);

}  // namespace velmora
