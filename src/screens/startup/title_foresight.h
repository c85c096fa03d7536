#pragma once

#include <string>

#include "engine/render/foresight.h"

namespace velmora {

namespace engine {
class Engine;
}

// The title's picture, its land, title and heroes, as the splash and the quit scene show it, made for `scene` on other
// cores ahead of the frame that first shows it, the heroes in the very idle poses that the scene then shows. Nothing
// where the seasons are unlocked: a season's picture is chosen by the seasons' own code as the scene opens, and only
// the usual one is known before.
void ForeseeTheTitlesPicture(engine::Engine& engine, const std::string& scene, engine::Foresight::Detail detail);

}  // namespace velmora
