/*
 * Holds context fields, recent breadcrumbs and running spans under one mutex, and hands finished
 * reports and timings to two separate log files.
 */
#pragma once

#include <chrono>
#include <deque>

#include "core/log/i_error_report_service.h"
#include "platform/reporting/local_log_file.h"

namespace velmora {

// Writes each report, with the context and the latest breadcrumbs, to logs/errors.jsonl, and timings beside it.
class LocalErrorReportService : public IErrorReportService {
 public:
  static constexpr size_t MAX_BREADCRUMBS = 50;

  void Start(const std::string& apiKey, const std::string& releaseStage) override;
  void Notify(const std::string& name, const std::string& message, const std::string& stacktrace) override;
  void LeaveBreadcrumb(const std::string& message, BreadcrumbType type, const BreadcrumbMetadata& metadata) override;
  void SetContext(const std::string& context) override { SetField("context", context); }
  void SetUser(const std::string& id) override { SetField("user", id); }
  void AddMetadata(const std::string& section, const std::string& key, const std::string& value) override;
  void PauseSession() override { SetField("session", "paused"); }
  int64_t StartSpan(const std::string& name, const SpanOptions& options) override;
  void EndSpan(int64_t span) override;
  void DiscardSpan(int64_t span) override;
  // Measures from the construction of this service to the call, so the service has to be created
  // early for the figure to cover the start. Each call writes another line.
  void ReportAppStarted() override { WriteTiming({"AppStart", createdAt, {}}); }

 private:
  using Clock = std::chrono::steady_clock;

  // The start is taken from the steady clock, so a change of the system time during a span does
  // not distort its length.
  struct Span {
    std::string name;
    Clock::time_point start;
    SpanOptions options;
  };

  void SetField(const std::string& key, const std::string& value);
  void WriteTiming(const Span& span);

  // Guards `fields`, `breadcrumbs`, `spans` and `lastSpan`. The log files lock for themselves, and
  // `createdAt` does not change after construction.
  std::mutex mutex;
  LocalLogFile reports{"errors"};
  LocalLogFile timings{"performance"};
  LogFields fields;
  // Oldest first; new ones go in at the back and surplus ones leave at the front.
  std::deque<std::string> breadcrumbs;
  std::map<int64_t, Span> spans;
  int64_t lastSpan = 0;
  Clock::time_point createdAt = Clock::now();
};

}  // namespace velmora
