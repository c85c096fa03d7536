/*
 * Forwards errors, breadcrumbs, context and timed spans to an error reporting service held in the
 * runtime's state. Start installs the service and subscribes to the logger, so that logged
 * exceptions become breadcrumbs and lines for the external sink become notifications. The other
 * functions look the service up at each call and send nothing without one. Those that measure
 * performance also swallow whatever the service throws.
 */
#include "core/log/error_report_wrapper.h"

#include <utility>

#include "core/log/vortisan_logger.h"
#include "core/runtime/runtime.h"

namespace velmora::ErrorReportWrapper {
namespace {

struct ReportState : Tracked {
  Ref<IErrorReportService> service;
  std::string currentContextScene;
  std::string screenStackBreadcrumbs;
  bool capturesExceptions = true;
};

ReportState& State() { return Runtime::State<ReportState>(); }

IErrorReportService* Service() { return State().service.Get(); }

void UpdateContext() {
  const ReportState& state = State();
  if (!state.service) return;
  const std::string& stack = state.screenStackBreadcrumbs;
  // Scene "Main" with stack "Shop" gives "Main.Shop"; with an empty stack it is just "Main".
  state.service->SetContext(stack.empty() ? state.currentContextScene : state.currentContextScene + "." + stack);
}

template <class Action>
void IgnoringFailure(Action action) noexcept {
  try {
    action();
  } catch (...) {
    // Measuring performance must never cost the player anything.
  }
}

}  // namespace

// Ends the span held so far first, since overwriting its number would leave it open in the
// service.
WrappedSpan& WrappedSpan::operator=(WrappedSpan&& other) noexcept {
  End();
  service = std::move(other.service);
  span = other.span;
  return *this;
}

void WrappedSpan::End() noexcept {
  // Emptying the reference first makes a second End, or the destructor after End or Discard, do
  // nothing.
  if (const auto held = std::exchange(service, nullptr)) IgnoringFailure([&] { held->EndSpan(span); });
}

void WrappedSpan::Discard() noexcept {
  if (const auto held = std::exchange(service, nullptr)) IgnoringFailure([&] { held->DiscardSpan(span); });
}

void Start(Ref<IErrorReportService> service, const std::string& apiKey, const std::string& installerName) {
  service->AddMetadata("User", "AppInstallerName", installerName);
  service->Start(apiKey, "production");
  ReportState& state = State();
  state.service = std::move(service);
  state.capturesExceptions = true;
  // Without this a second Start would add the handlers again and report each exception twice.
  VortisanLogger::RemoveHandlers(state);
  VortisanLogger::OnLogException(state, [](const std::string& message, const std::string& stack) {
    // The flag is read at each exception, so StopCapturingExceptions needs no unsubscribing. The
    // sink handler below does not heed it.
    if (State().capturesExceptions) Breadcrumb(message, BreadcrumbType::Error, {{"Stack Trace", stack}});
  });
  VortisanLogger::OnLogToExternalSink(state, Notify);
}

void StopCapturingExceptions() { State().capturesExceptions = false; }

void Notify(const std::string& name, const std::string& message, const std::string& stacktrace) {
  if (auto* service = Service()) service->Notify(name, message, stacktrace);
}

void Breadcrumb(const std::string& message, BreadcrumbType breadcrumbType, const BreadcrumbMetadata& metadata) {
  if (auto* service = Service()) service->LeaveBreadcrumb(message, breadcrumbType, metadata);
}

void BreadcrumbException(const std::string& breadcrumb, const std::exception& exception) {
  // Breadcrumb would drop it anyway; leaving here spares the stack trace.
  if (!Service()) return;
  Breadcrumb(breadcrumb, BreadcrumbType::Manual,
             {{"message", exception.what()}, {"stacktrace", Log::CurrentStackTrace()}});
}

void SetContextScene(const std::string& sceneName, bool isAdditive) {
  if (isAdditive) return;
  State().currentContextScene = sceneName;
  // Clears the screens of the former scene and also sends the context, so the new scene must be
  // stored before this call.
  SetContextScreenStack("");
}

void SetContextScreenStack(const std::string& screenStackBreadcrumbs) {
  State().screenStackBreadcrumbs = screenStackBreadcrumbs;
  UpdateContext();
}

void SetUser(const std::string& userId) {
  if (auto* service = Service()) service->SetUser(userId);
}

void SetPlayerName(const std::string& displayName) {
  if (auto* service = Service()) service->AddMetadata("User", "Player Name", displayName);
}

void PauseSession() {
  if (auto* service = Service()) service->PauseSession();
}

WrappedSpan StartSpan(const std::string& name, const SpanOptions& options) {
  WrappedSpan span;
  if (const auto& service = State().service) {
    // Assigned inside the guard, so that a service that throws leaves the empty span, whose End
    // does nothing.
    IgnoringFailure([&] { span = WrappedSpan(service, service->StartSpan(name, options)); });
  }
  return span;
}

void PerformanceReportAppStarted() {
  if (auto* service = Service()) IgnoringFailure([&] { service->ReportAppStarted(); });
}

}  // namespace velmora::ErrorReportWrapper
