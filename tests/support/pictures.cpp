/*
 * Saves the screen as a picture where a folder is named for it, and draws a window until its
 * painter has nothing left to wait for.
 */
#include "support/pictures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/driver/driver.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"

namespace velmora {

void TakePicture(engine::Engine& engine, std::string_view name) {
  const char* folder = std::getenv("VELMORA_SHOTS");
  // An unset and an empty variable both mean that no pictures are wanted.
  if (!folder || !*folder) return;
  std::filesystem::create_directories(folder);
  engine::Offscreen picture(engine);
  picture.Draw();
  picture.SavePng(std::filesystem::path(folder) / (std::string(name) + ".png"));
}

void TakePicture(engine::Driver& driver, std::string_view name) {
  TakePicture(driver.GetEngine(), name);
  driver.CheckLog();
}

void DrawUntilSettled(engine::Offscreen& window) {
  const engine::Painter& painter = window.GetPainter();
  // A steady clock does not jump when the system's time is changed, so the minute is a real one.
  const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  window.DrawIfChanged(false);
  while (painter.IsHolding() || painter.Foresees()) {
    if (std::chrono::steady_clock::now() > giveUpAt) {
      ADD_FAILURE() << "The painter still holds a frame or foresees pictures after a minute";
      return;
    }
    // The short sleep leaves the processor to other threads between two looks at the painter.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    window.DrawIfChanged(false);
  }
}

}  // namespace velmora
