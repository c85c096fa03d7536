/*
 * Routes each log call to the console, to the external sink or to both, with the settings and
 * handlers held in one state object that is reached through WithLogger under its lock. Console
 * messages go through the current formatter to Log::Write. Sink messages are filtered by a mask of
 * levels and then given to the subscribed handlers with a stack trace. Exceptions take their own
 * path, past both formatter and mask.
 */
#include "core/log/vortisan_logger.h"

#include <mutex>
#include <set>

#include "core/ownership/event.h"
#include "core/runtime/runtime.h"
#include "core/text/format.h"

namespace velmora {
namespace {

using VortisanLogger::Caller;

struct LoggerState {
  // Recursive, because handlers run while it is held, and one that logs again on the same thread
  // would otherwise deadlock.
  std::recursive_mutex mutex;
  std::shared_ptr<ILogFormatter> logFormatter = std::make_shared<DefaultLogFormatter>();
  Event<const std::string&, const std::string&, const std::string&> onLogToExternalSink;
  Event<const std::string&, const std::string&> onLogException;
  int32_t externalSinkLogs = 0;
  std::set<std::string> reportedOnceErrorsKeys;
};

template <class Action>
auto WithLogger(Action action) {
  LoggerState& state = Runtime::State<LoggerState>();
  const std::scoped_lock lock(state.mutex);
  return action(state);
}

// A path without a slash comes back whole, as npos + 1 wraps round to 0.
std::string_view FileName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// "void velmora::DataSaver::Flush(bool)" gives "Flush".
std::string_view MemberName(std::string_view signature) {
  // An anonymous namespace puts a parenthesis of its own into the signature, so the search goes on
  // past it: in "void velmora::(anonymous namespace)::Run(int)" the second one opens the
  // parameters, and the result is "Run".
  size_t end = signature.find('(');
  while (end != std::string_view::npos && signature.substr(end).starts_with("(anonymous")) {
    end = signature.find('(', end + 1);
  }
  signature = signature.substr(0, end);
  return signature.substr(signature.find_last_of(": *&") + 1);
}

void LogToConsole(LogType type, std::string_view message, std::string_view tag, const Caller& caller) {
  // The shared pointer is copied under the lock and used after its release, so another thread can
  // replace the formatter meanwhile without destroying the one in use.
  const auto formatter = WithLogger([](LoggerState& state) { return state.logFormatter; });
  formatter->LogFormatted(type, message, tag, static_cast<int>(caller.line()), MemberName(caller.function_name()),
                          caller.file_name());
}

void LogToExternalSink(int32_t desired, std::string_view source, std::string_view message, const Caller& caller) {
  WithLogger([&](LoggerState& state) {
    // Each bit wanted must be set in the mask. With mask 4 a warning gives 2 & ~4 = 2 and is
    // dropped, while an error gives 4 & ~4 = 0 and passes. A reported error wants no bits, so it
    // passes even with the initial mask of 0.
    if (!state.onLogToExternalSink.HasHandlers() || (desired & ~state.externalSinkLogs) != 0) return;
    state.onLogToExternalSink(Format("{0}:{1}:{2}", source, FileName(caller.file_name()), caller.line()),
                              std::string(message), Log::CurrentStackTrace());
  });
}

}  // namespace

void DefaultLogFormatter::LogFormatted(LogType logType, std::string_view message, std::string_view tag, int lineNumber,
                                       std::string_view caller, std::string_view filePath) {
  const std::string prefix = tag.empty() ? "" : Format("<<{0}>> ", tag);
  Log::Write(logType, Format("{0}{1} ({2} @ {3}:{4})", prefix, message, caller, FileName(filePath), lineNumber));
}

std::string ExceptionMessage(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "Unknown exception";
  }
}

namespace VortisanLogger {

void LogMessage(std::string_view message, std::string_view tag, Caller caller) {
  LogToConsole(LogType::Log, message, tag, caller);
}

void LogWarning(std::string_view message, std::string_view tag, Caller caller) {
  LogToConsole(LogType::Warning, message, tag, caller);
  LogToExternalSink(Warning, "LogWarning", message, caller);
}

void LogError(std::string_view message, std::string_view tag, Caller caller) {
  LogToConsole(LogType::Error, message, tag, caller);
  LogToExternalSink(Error, "LogError", message, caller);
}

void LogInternalErrorMessage(std::string_view message, std::string_view tag, Caller caller) {
  LogToConsole(LogType::Error, message, tag, caller);
}

void LogReportedError(std::string_view message, std::string_view, Caller caller) {
  LogToExternalSink(ReportedError, "ReportedError", message, caller);
}

void LogReportedErrorOnce(std::string_view message, std::string_view key, std::string_view tag, Caller caller) {
  // The insertion tells whether the key was new. Only the key counts, so a later message under the
  // same key is dropped even if its text differs.
  const bool isFirst = WithLogger([&](LoggerState& state) { return state.reportedOnceErrorsKeys.emplace(key).second; });
  if (isFirst) LogReportedError(message, tag, caller);
}

// The exception must not be null, since its message is got by rethrowing it.
void LogException(const std::exception_ptr& exception) {
  const std::string message = ExceptionMessage(exception);
  Log::Write(LogType::Exception, message);
  WithLogger([&](LoggerState& state) {
    if (state.onLogException.HasHandlers()) state.onLogException(message, Log::CurrentStackTrace());
  });
}

void SetLogFormatter(std::shared_ptr<ILogFormatter> formatter) {
  WithLogger([&](LoggerState& state) { state.logFormatter = std::move(formatter); });
}

int32_t MinLogLevelForExternalSink() {
  return WithLogger([](LoggerState& state) { return state.externalSinkLogs; });
}

void SetMinLogLevelForExternalSink(int32_t mask) {
  WithLogger([&](LoggerState& state) { state.externalSinkLogs = mask; });
}

void OnLogToExternalSink(const Tracked& owner, SinkHandler handler) {
  WithLogger([&](LoggerState& state) { state.onLogToExternalSink.Add(&owner, std::move(handler)); });
}

void OnLogException(const Tracked& owner, ExceptionHandler handler) {
  WithLogger([&](LoggerState& state) { state.onLogException.Add(&owner, std::move(handler)); });
}

void RemoveHandlers(const Tracked& owner) {
  WithLogger([&](LoggerState& state) {
    state.onLogToExternalSink.RemoveAll(&owner);
    state.onLogException.RemoveAll(&owner);
  });
}

}  // namespace VortisanLogger
}  // namespace velmora
