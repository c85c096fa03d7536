/*
 * Writes calls as text and finds them again by operation name.
 */
#include "support/fakes/call_log.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"

namespace velmora {

std::vector<std::string> CallLog::CallsOf(std::string_view operation) const {
  // The bracket makes the whole name count: "ReportDedovoAttack" does not find
  // "ReportDedovoAttackStart(...)".
  const std::string prefix = std::string(operation) + "(";
  std::vector<std::string> found;
  for (const std::string& call : calls) {
    if (call.starts_with(prefix)) found.push_back(call);
  }
  return found;
}

// Two parameters read "[a=1, b=2]", so a set of parameters stays one argument.
std::string CallLog::Describe(const AnalyticsParameters& parameters) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : parameters) pairs.push_back(key + "=" + Describe(value));
  return Format("[{0}]", Join(", ", pairs));
}

void CallLog::Append(std::string_view operation, const std::vector<std::string>& args) {
  calls.push_back(Format("{0}({1})", operation, Join(", ", args)));
}

}  // namespace velmora
