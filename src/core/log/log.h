#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

enum class LogType { Error = 0, Warning = 2, Log = 3, Exception = 4 };

// The console underneath `VortisanLogger`. Safe on any thread.
namespace Log {

using Output = std::function<void(LogType type, std::string_view line)>;

void Write(LogType type, std::string_view line);

// Sends the whole process's lines somewhere other than the standard error stream, and returns the former output.
Output SetOutput(Output output);

// The calling thread's stack, one frame on a line.
std::string CurrentStackTrace();

}  // namespace Log
}  // namespace velmora
