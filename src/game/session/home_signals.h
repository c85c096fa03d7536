#pragma once

namespace velmora {

// On the scene's bus, when the presentation of rewards has ended.
struct VictoryAnimationCompletedSignal {};

}  // namespace velmora
