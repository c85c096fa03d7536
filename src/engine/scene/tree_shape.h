#pragma once

#include <cstdint>

namespace velmora::engine {

// Which objects of the scenes are active, and in what order they stand under their parents, changes only when one is
// added, moved, removed, shown or hidden: what walks the active objects at every frame can keep their order until
// then.
uint64_t TreeShapeVersion();
void TreeShapeChanged();

}  // namespace velmora::engine
