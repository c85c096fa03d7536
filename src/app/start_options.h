#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace velmora {

// How a copy of the game starts, as both the game and the driver take it from their command lines.
struct StartOptions {
  // A save record in plain JSON to start from, in place of the one in the data folder.
  std::string saveFile;
  // The window's size in pixels, as 750x1334; empty for the program's own choice.
  std::string size;
};

struct PixelSize {
  int width = 0;
  int height = 0;
};

// Adds --save and --size.
void AddStartOptions(CLI::App& app, StartOptions& options);

// Adds --server, which refuses on the command line an address not written ws://HOST:PORT, where the game would
// otherwise open and play alone.
void AddServerOption(CLI::App& app, std::string& server);

// Throws std::invalid_argument for a size not written as 750x1334.
PixelSize ParsePixelSize(const std::string& text);

// The save file's text, or nothing when none is named. Throws std::runtime_error, naming the file, when it cannot be
// read or is not JSON.
std::optional<std::string> ReadSaveFile(const StartOptions& options);

}  // namespace velmora
