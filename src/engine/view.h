#pragma once

// What nearly every view needs. The other controls and effects have their own headers; see docs/engine.md.

#include "core/async/waits.h"
#include "core/di/inject.h"
#include "engine/animation/animator.h"
#include "engine/controls/button.h"
#include "engine/render/sprite_graphics.h"
#include "engine/templates/binder.h"
#include "engine/text/text.h"

namespace velmora {

using namespace engine;

}  // namespace velmora
