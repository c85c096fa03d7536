/*
 * Adds the registered properties to an event's own parameters and appends the result to a log
 * file.
 */
#include "platform/reporting/analytics_sink.h"

namespace velmora {

void LocalAnalyticsSink::Track(const std::string& event, const LogFields& parameters) {
  LogFields fields = parameters;
  // `insert` skips keys that are already there, so an event's own parameter wins over a registered
  // one.
  fields.insert(registered.begin(), registered.end());
  file.Append(event, fields);
}

}  // namespace velmora
