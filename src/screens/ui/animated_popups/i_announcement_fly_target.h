#pragma once

#include "screens/ui/motion/fly_to_target_animation.h"

namespace velmora {

// Where announced rewards fly. A scene that has such a place on its HUD binds it in its own container, so that none
// outlives its scene; without one, an announcement's picture stays where it is.
class IAnnouncementFlyTarget : public IFlyTarget {};

}  // namespace velmora
