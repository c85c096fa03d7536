#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "core/log/log.h"

namespace velmora {

class Tracked;

class ILogFormatter {
 public:
  virtual ~ILogFormatter() = default;
  virtual void LogFormatted(LogType logType, std::string_view message, std::string_view tag, int lineNumber,
                            std::string_view caller, std::string_view filePath) = 0;
};

class DefaultLogFormatter : public ILogFormatter {
 public:
  void LogFormatted(LogType logType, std::string_view message, std::string_view tag, int lineNumber,
                    std::string_view caller, std::string_view filePath) override;
};

// The game's logger. Safe on any thread.
namespace VortisanLogger {

using Caller = std::source_location;

// Bits of the mask of levels that reach the external sink. Reported errors always do.
enum ExternalSinkLogs : int32_t { ReportedError = 0, Warning = 2, Error = 4 };

void LogMessage(std::string_view message, std::string_view tag = "", Caller caller = Caller::current());
void LogWarning(std::string_view message, std::string_view tag = "", Caller caller = Caller::current());
void LogError(std::string_view message, std::string_view tag = "", Caller caller = Caller::current());
// To the console only.
void LogInternalErrorMessage(std::string_view message, std::string_view tag = "", Caller caller = Caller::current());
// To the external sink only.
void LogReportedError(std::string_view message, std::string_view tag = "", Caller caller = Caller::current());
void LogReportedErrorOnce(std::string_view message, std::string_view key, std::string_view tag = "",
                          Caller caller = Caller::current());
// For an exception that escaped its handler or task. Tests and the driver fail on one.
void LogException(const std::exception_ptr& exception);

void SetLogFormatter(std::shared_ptr<ILogFormatter> formatter);
int32_t MinLogLevelForExternalSink();
void SetMinLogLevelForExternalSink(int32_t mask);

using SinkHandler = std::function<void(const std::string& name, const std::string& message, const std::string& stack)>;
using ExceptionHandler = std::function<void(const std::string& message, const std::string& stack)>;

// Handlers run on the thread that logged, for as long as `owner` lives.
void OnLogToExternalSink(const Tracked& owner, SinkHandler handler);
void OnLogException(const Tracked& owner, ExceptionHandler handler);
void RemoveHandlers(const Tracked& owner);

}  // namespace VortisanLogger

std::string ExceptionMessage(const std::exception_ptr& exception);

}  // namespace velmora
