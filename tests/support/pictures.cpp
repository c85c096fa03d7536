#include "support/pictures.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/driver/driver.h"
#include "engine/render/offscreen.h"

namespace velmora {

void TakePicture(engine::Engine& engine, std::string_view name) {
  const char* folder = std::getenv("VELMORA_SHOTS");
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

}  // namespace velmora
