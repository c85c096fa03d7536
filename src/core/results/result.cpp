/*
 * Logs a result's error: `UserReportedError` goes to `LogReportedError`, any other mode to
 * `LogError`; `Result` returns early for `None`.
 */
#include "core/results/result.h"

#include "core/log/vortisan_logger.h"

namespace velmora {

void detail::ReportResultError(std::string_view text, ResultErrorReportMode mode) {
  if (mode == ResultErrorReportMode::UserReportedError) {
    VortisanLogger::LogReportedError(text);
  } else {
    VortisanLogger::LogError(text);
  }
}

}  // namespace velmora
