#pragma once

#include <optional>

namespace CLI {
class App;
}

namespace velmora {

// Reads the command line into `app`. Where the program should end at once, gives its exit code: 0 once the help or the
// version asked for is printed, and 2, as the shell's own tools give, for a command line that is not understood, once
// the parser has said why.
//
//     if (const auto ended = ParseCommandLine(app, argc, argv)) return *ended;
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv);

}  // namespace velmora
