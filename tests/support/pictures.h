#pragma once

#include <string_view>

namespace velmora::engine {
class Engine;
class Driver;
class Offscreen;
}  // namespace velmora::engine

namespace velmora {

// A test shows a person what it saw through this alone: with VELMORA_SHOTS naming a folder, the screen as it stands is
// written there as NAME.png; without it nothing is drawn. No test reads a picture back.
void TakePicture(engine::Engine& engine, std::string_view name);
void TakePicture(engine::Driver& driver, std::string_view name);

// Draws the window's frame, and again until its painter neither holds a frame for pictures being made on other cores
// nor has pictures foreseen still in the making: as long as those cores take, however loaded the machine, and with
// no frame of the game run meanwhile. A painter that never settles fails the test after a minute.
void DrawUntilSettled(engine::Offscreen& window);

}  // namespace velmora
