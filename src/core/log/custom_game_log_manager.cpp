/*
 * Keeps a queue of lines stamped with Unix milliseconds under each log name and joins a queue into
 * one text on request, while start-up steps go to the error report as breadcrumbs instead.
 */
#include "core/log/custom_game_log_manager.h"

#include <deque>
#include <map>

#include "core/log/error_report_wrapper.h"
#include "core/runtime/runtime.h"
#include "core/text/format.h"
#include "core/time/date_time.h"

namespace velmora::CustomGameLogManager {
namespace {

constexpr size_t MAX_LOG_LENGTH = 5000;

struct Logs {
  std::map<std::string, std::deque<std::string>> customLogCache;
};

}  // namespace

void AddToStartupLog(const std::string& toAdd) { ErrorReportWrapper::Breadcrumb(toAdd); }

void AddToCustomLog(const std::string& logName, std::string_view toAdd) {
  auto& lines = Runtime::State<Logs>().customLogCache[logName];
  lines.push_back(Format("{0}: {1}\n", DateTime::Now().ToUnixMilliseconds(), toAdd));
  // The 51st entry pushes out the oldest.
  if (lines.size() > MAX_LOG_COUNT) lines.pop_front();
}

std::string GetCustomLog(const std::string& logName) {
  std::string text;
  for (const std::string& line : Runtime::State<Logs>().customLogCache[logName]) text += line;
  // The newest entries are at the end, so the front is cut: a text of 5200 loses its first 200 and
  // may begin in the middle of a line.
  return text.size() > MAX_LOG_LENGTH ? text.substr(text.size() - MAX_LOG_LENGTH) : text;
}

std::string GetStartupLog() { return GetCustomLog(STARTUP_LOG_STRING); }

}  // namespace velmora::CustomGameLogManager
