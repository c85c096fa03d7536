#include "app/start_options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmora {

void AddStartOptions(CLI::App& app, StartOptions& options) {
  app.add_option("--save", options.saveFile, "Start from this save record, in plain JSON")
      ->type_name("FILE.json")
      // Without a description of its own, the check would add ":FILE" to the name that the help shows.
      ->check(CLI::Validator(CLI::ExistingFile).description(""));
  app.add_option("--size", options.size, "The window's size in pixels, as 750x1334")->type_name("WxH");
}

PixelSize ParsePixelSize(const std::string& text) {
  PixelSize size;
  char rest = 0;
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) != 2 || size.width <= 0 ||
      size.height <= 0) {
    throw std::invalid_argument("The window's size is written 750x1334, not " + text);
  }
  return size;
}

std::optional<std::string> ReadSaveFile(const StartOptions& options) {
  if (options.saveFile.empty()) return std::nullopt;
  std::ifstream file(options.saveFile);
  std::ostringstream text;
  text << file.rdbuf();
  if (!file) throw std::runtime_error("The save " + options.saveFile + " cannot be read");
  return text.str();
}

}  // namespace velmora
