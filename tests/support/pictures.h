#pragma once

#include <string_view>

namespace velmora::engine {
class Engine;
class Driver;
}  // namespace velmora::engine

namespace velmora {

// A test shows a person what it saw through this alone: with VELMORA_SHOTS naming a folder, the screen as it stands is
// written there as NAME.png; without it nothing is drawn. No test reads a picture back.
void TakePicture(engine::Engine& engine, std::string_view name);
void TakePicture(engine::Driver& driver, std::string_view name);

}  // namespace velmora
