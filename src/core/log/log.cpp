/*
 * Passes each console line to one process-wide output function under a lock, by default one that
 * writes to standard error, and also turns the calling thread's stack into text.
 */
#include "core/log/log.h"
#include "core/text/format.h"

#include <execinfo.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>

namespace velmora::Log {
namespace {

void WriteToStandardError(LogType type, std::string_view line) {
  const char* label = type == LogType::Log ? "" : type == LogType::Warning ? "warning: " : "error: ";
  std::fputs(Format("{0}{1}\n", label, line).c_str(), stderr);
}

struct Console {
  // Recursive, so that an output that itself calls Write on the same thread does not deadlock.
  std::recursive_mutex mutex;
  Output output = WriteToStandardError;
};

// Never destroyed: static destructors may still log.
Console& TheConsole() {
  static Console* const console = new Console;
  return *console;
}

}  // namespace

void Write(LogType type, std::string_view line) {
  const std::scoped_lock lock(TheConsole().mutex);
  if (TheConsole().output) TheConsole().output(type, line);
}

Output SetOutput(Output output) {
  const std::scoped_lock lock(TheConsole().mutex);
  return std::exchange(TheConsole().output, std::move(output));
}

std::string CurrentStackTrace() {
  std::array<void*, 32> frames{};
  const int count = backtrace(frames.data(), frames.size());
  // The names come in one allocated block, so a single free of the array releases them all.
  const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
  std::string trace;
  // Frame 0 is this function itself and is left out. When the names could not be allocated, the
  // trace stays empty.
  for (int index = 1; names && index < count; ++index) trace += Format("{0}\n", names.get()[index]);
  return trace;
}

}  // namespace velmora::Log
