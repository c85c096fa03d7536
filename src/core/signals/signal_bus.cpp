/*
 * Records the breadcrumb for `SafeUnsubscribe`, so that the header's templates need no logging
 * include.
 */
#include "core/signals/signal_bus.h"

#include "core/log/error_report_wrapper.h"

namespace velmora {

void ISignalBus::UnsubscribeError(std::string_view typeName) {
  ErrorReportWrapper::Breadcrumb("Caught unexpected Unsubscribe() to " + std::string(typeName));
}

}  // namespace velmora
