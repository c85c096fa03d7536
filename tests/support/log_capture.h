#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/log/error_report_wrapper.h"
#include "core/log/log.h"

namespace velmora {

// Keeps what is sent to the error reporting service.
struct RecordingErrorReportService : IErrorReportService {
  std::mutex mutex;
  std::vector<std::string> names;
  std::vector<std::string> messages;
  std::vector<std::string> breadcrumbs;
  std::string context;
  std::string user;
  BreadcrumbMetadata metadata;
  int openSpans = 0;
  // The names of the spans that were ended, in that order; a discarded one is not among them.
  std::vector<std::string> endedSpans;
  std::map<int64_t, std::string> spanNames;
  bool isRunning = false;
  bool hasAppStarted = false;
  int64_t lastSpan = 0;

  void Start(const std::string&, const std::string&) override { isRunning = true; }
  void Notify(const std::string& name, const std::string& message, const std::string& stacktrace) override;
  void LeaveBreadcrumb(const std::string& message, BreadcrumbType, const BreadcrumbMetadata&) override;
  void SetContext(const std::string& text) override { context = text; }
  void SetUser(const std::string& id) override { user = id; }
  void AddMetadata(const std::string&, const std::string& key, const std::string& value) override {
    metadata[key] = value;
  }
  void PauseSession() override { isRunning = false; }
  int64_t StartSpan(const std::string& name, const SpanOptions&) override {
    spanNames[++lastSpan] = name;
    ++openSpans;
    return lastSpan;
  }
  void EndSpan(int64_t span) override {
    endedSpans.push_back(spanNames.at(span));
    --openSpans;
  }
  void DiscardSpan(int64_t) override { --openSpans; }
  void ReportAppStarted() override { hasAppStarted = true; }
};

// Collects what is logged while it lives; declare it after the runtime. An escaped exception lands in `exceptions`
// and no longer fails the test.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  ~LogCapture();

  // Console lines, with their tag and place: match them with `HasSubstr`.
  std::vector<std::string> messages;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  std::vector<std::string> exceptions;

  const Ref<RecordingErrorReportService> service = MakeRef<RecordingErrorReportService>();
  // The messages of reported errors, as they were given.
  std::vector<std::string>& reports = service->messages;
  std::vector<std::string>& breadcrumbs = service->breadcrumbs;

 private:
  Log::Output previous;
};

}  // namespace velmora
