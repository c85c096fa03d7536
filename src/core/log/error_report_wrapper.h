#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/log/i_error_report_service.h"
#include "core/ownership/ref.h"
#include "core/runtime/type_id.h"

// The front of the error reporting service. Until `Start`, everything but the two context texts is dropped.
namespace velmora::ErrorReportWrapper {

// Measures from its start until `End` or the end of its scope. A failure of the service never gets out of it.
class WrappedSpan {
 public:
  WrappedSpan() = default;
  WrappedSpan(Ref<IErrorReportService> service, int64_t span) : service(std::move(service)), span(span) {}
  WrappedSpan(WrappedSpan&&) = default;
  WrappedSpan& operator=(WrappedSpan&& other) noexcept;
  ~WrappedSpan() { End(); }

  void End() noexcept;
  // Ends it unreported.
  void Discard() noexcept;

 private:
  Ref<IErrorReportService> service;
  int64_t span = 0;
};

void Start(Ref<IErrorReportService> service, const std::string& apiKey = "", const std::string& installerName = "");

// Exceptions that the game meets are no longer sent, as for an account that the backend has blocked: its reports
// would tell of whatever it does to the game, not of the game's faults. Until the next start.
void StopCapturingExceptions();

void Notify(const std::string& name, const std::string& message, const std::string& stacktrace);
void Breadcrumb(const std::string& message, BreadcrumbType breadcrumbType = BreadcrumbType::Manual,
                const BreadcrumbMetadata& metadata = {});
void BreadcrumbException(const std::string& breadcrumb, const std::exception& exception);

// For a raw pointer, a `Ref` or a `Weak`.
template <class Pointer>
void BreadcrumbIfObjectIsNull(const Pointer& obj, const std::string& varName) {
  if (!obj) Breadcrumb(std::string(TypeOf<decltype(*obj)>()->name) + " " + varName + " is null");
}

// Only a scene that replaces all others becomes the context.
void SetContextScene(const std::string& sceneName, bool isAdditive);
void SetContextScreenStack(const std::string& screenStackBreadcrumbs);

void SetUser(const std::string& userId);
// The second half of naming the user, for when the local player is ready.
void SetPlayerName(const std::string& displayName);

void PauseSession();
[[nodiscard]] WrappedSpan StartSpan(const std::string& name, const SpanOptions& options = {});
void PerformanceReportAppStarted();

}  // namespace velmora::ErrorReportWrapper
