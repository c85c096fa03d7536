/*
 * Sorts log lines into four lists by type and sends error reports to a recording service; the
 * destructor gives the log its former output back.
 */
#include "support/log_capture.h"

namespace velmora {

// The same index in both lists belongs to one report, so both are filled under one lock.
void RecordingErrorReportService::Notify(const std::string& name, const std::string& message, const std::string&) {
  const std::scoped_lock lock(mutex);
  names.push_back(name);
  messages.push_back(message);
}

void RecordingErrorReportService::LeaveBreadcrumb(const std::string& message, BreadcrumbType,
                                                  const BreadcrumbMetadata&) {
  const std::scoped_lock lock(mutex);
  breadcrumbs.push_back(message);
}

LogCapture::LogCapture() {
  ErrorReportWrapper::Start(service);
  // The output keeps a pointer to this capture, which must therefore outlive it.
  previous = Log::SetOutput([this](LogType type, std::string_view line) {
    auto& lines = type == LogType::Log       ? messages
                  : type == LogType::Warning ? warnings
                  : type == LogType::Error   ? errors
                                             : exceptions;
    lines.emplace_back(line);
  });
}

LogCapture::~LogCapture() { Log::SetOutput(std::move(previous)); }

}  // namespace velmora
