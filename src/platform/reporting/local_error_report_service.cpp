/*
 * Turns the state gathered in memory into log lines. Fields and breadcrumbs pile up until `Notify`
 * writes them out with a report, and they stay for the next one. Spans wait under their id until
 * they are ended, which writes a timing, or discarded, which writes nothing.
 */
#include "platform/reporting/local_error_report_service.h"

#include "core/build_info.h"
#include "core/text/format.h"

namespace velmora {

// The key would identify the game to a remote service; a local file has no use for it.
void LocalErrorReportService::Start(const std::string&, const std::string& releaseStage) {
  // `SetField` takes the lock itself, so it must be called without holding `mutex`, which is not
  // recursive.
  SetField("releaseStage", releaseStage);
  SetField("buildNumber", BuildInfo::BUILD_VERSION);
}

void LocalErrorReportService::Notify(const std::string& name, const std::string& message,
                                     const std::string& stacktrace) {
  const std::scoped_lock lock(mutex);
  // A copy, so that the message, stack trace and breadcrumbs of this report do not stay in the
  // shared fields.
  LogFields report = fields;
  report["message"] = message;
  report["stacktrace"] = stacktrace;
  for (const std::string& breadcrumb : breadcrumbs) report["breadcrumbs"] += breadcrumb + "\n";
  reports.Append(name, report);
}

void LocalErrorReportService::LeaveBreadcrumb(const std::string& message, BreadcrumbType type,
                                              const BreadcrumbMetadata& metadata) {
  std::string line = Format("{0}: {1}", type, message);
  for (const auto& [key, value] : metadata) line += Format(" [{0}={1}]", key, value);
  // The text is built before the lock is taken, so formatting holds up no other thread.
  const std::scoped_lock lock(mutex);
  breadcrumbs.push_back(std::move(line));
  // The 51st breadcrumb pushes out the oldest.
  if (breadcrumbs.size() > MAX_BREADCRUMBS) breadcrumbs.pop_front();
}

void LocalErrorReportService::AddMetadata(const std::string& section, const std::string& key,
                                          const std::string& value) {
  SetField(section + "." + key, value);
}

int64_t LocalErrorReportService::StartSpan(const std::string& name, const SpanOptions& options) {
  const std::scoped_lock lock(mutex);
  // Ids count up from 1, so 0 is not given to a span.
  spans[++lastSpan] = {name, Clock::now(), options};
  return lastSpan;
}

void LocalErrorReportService::EndSpan(int64_t span) {
  const std::scoped_lock lock(mutex);
  // An id that is unknown, already ended or discarded extracts nothing, and no timing is written.
  if (const auto ended = spans.extract(span)) WriteTiming(ended.mapped());
}

void LocalErrorReportService::DiscardSpan(int64_t span) {
  const std::scoped_lock lock(mutex);
  spans.erase(span);
}

void LocalErrorReportService::SetField(const std::string& key, const std::string& value) {
  const std::scoped_lock lock(mutex);
  fields[key] = value;
}

// Must not take `mutex`, since `EndSpan` calls this with the lock held. It needs only its argument
// and `timings`, which has a lock of its own.
void LocalErrorReportService::WriteTiming(const Span& span) {
  // Whole milliseconds, with the rest cut off: 1.9 ms is written as 1.
  const int64_t milliseconds = (Clock::now() - span.start) / std::chrono::milliseconds(1);
  timings.Append(span.name,
                 {{"ms", std::to_string(milliseconds)}, {"firstClass", Format("{0}", span.options.isFirstClass)}});
}

}  // namespace velmora
