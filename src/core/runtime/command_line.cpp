#include "core/runtime/command_line.h"

#include <CLI/CLI.hpp>

namespace velmora {

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // The parser's own codes (105 for an unknown option, 106 for a wrong value ...) say nothing to a script.
    return app.exit(error) == 0 ? 0 : 2;
  }
}

}  // namespace velmora
