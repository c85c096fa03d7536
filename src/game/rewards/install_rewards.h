#pragma once

namespace velmora {

class Container;

// The reward tables and boxes, the chests of the episode map, and the pipeline that fits rewards to the player.
void InstallRewards(Container& container);

}  // namespace velmora
