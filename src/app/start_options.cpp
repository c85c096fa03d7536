#include "app/start_options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/json/json_document.h"
#include "platform/cloud/transport/web_socket_transport.h"

namespace velmora {

void AddStartOptions(CLI::App& app, StartOptions& options) {
  app.add_option("--save", options.saveFile, "Start from this save record, in plain JSON")
      ->type_name("FILE.json")
      // Without a description of its own, the check would add ":FILE" to the name that the help shows.
      ->check(CLI::Validator(CLI::ExistingFile).description(""));
  app.add_option("--size", options.size, "The window's size in pixels, as 750x1334")
      ->type_name("WxH")
      // Refused as the line is read, as any other wrong value is, and not once the game has begun to start.
      ->check(CLI::Validator(
          [](const std::string& text) -> std::string {
            try {
              ParsePixelSize(text);
              return "";
            } catch (const std::invalid_argument& refusal) {
              return refusal.what();
            }
          },
          ""));
}

void AddServerOption(CLI::App& app, std::string& server) {
  app.add_option("--server", server, "Play online on this server instead of the one inside the game")
      ->type_name("ws://HOST:PORT")
      ->check(CLI::Validator(
          [](const std::string& address) -> std::string {
            if (ServerAddress::Parse(address)) return "";
            return "a server's address is written ws://HOST:PORT, as ws://192.168.1.20:7460, not " + address;
          },
          ""));
}

PixelSize ParsePixelSize(const std::string& text) {
  PixelSize size;
  char rest = 0;
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) != 2 || size.width <= 0 ||
      size.height <= 0) {
    throw std::invalid_argument("a window's size is written 750x1334, not " + text);
  }
  return size;
}

std::optional<std::string> ReadSaveFile(const StartOptions& options) {
  if (options.saveFile.empty()) return std::nullopt;
  std::ifstream file(options.saveFile);
  std::ostringstream text;
  text << file.rdbuf();
  if (!file) throw std::runtime_error("The save " + options.saveFile + " cannot be read");
  // Said here, with the file, where the game's own refusal named only a place in a text that it did not name.
  if (const auto parsed = JsonDocument::Parse(text.str(), false); !parsed) {
    throw std::runtime_error("The save " + options.saveFile + " is not a record in plain JSON: " + parsed.Error());
  }
  return text.str();
}

}  // namespace velmora
