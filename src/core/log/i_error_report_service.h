#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(BreadcrumbType, Navigation, Request, Process, Log, User, State, Error, Manual);

using BreadcrumbMetadata = std::map<std::string, std::string>;

struct SpanOptions {
  // Whether the span counts by itself rather than as a step of the span around it.
  bool isFirstClass = true;
};

// The error and performance reporting service. It accepts calls from any thread; the game reaches it through
// `ErrorReportWrapper`.
class IErrorReportService {
 public:
  virtual ~IErrorReportService() = default;

  virtual void Start(const std::string& apiKey, const std::string& releaseStage) = 0;
  virtual void Notify(const std::string& name, const std::string& message, const std::string& stacktrace) = 0;
  virtual void LeaveBreadcrumb(const std::string& message, BreadcrumbType type, const BreadcrumbMetadata& metadata) = 0;
  virtual void SetContext(const std::string& context) = 0;
  virtual void SetUser(const std::string& id) = 0;
  virtual void AddMetadata(const std::string& section, const std::string& key, const std::string& value) = 0;
  virtual void PauseSession() = 0;
  virtual int64_t StartSpan(const std::string& name, const SpanOptions& options) = 0;
  virtual void EndSpan(int64_t span) = 0;
  // Forgets a span without reporting it: one of several outcomes timed from the same start that did not happen.
  virtual void DiscardSpan(int64_t span) = 0;
  virtual void ReportAppStarted() = 0;
};

}  // namespace velmora
