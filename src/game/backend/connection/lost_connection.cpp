/*
 * Separates lost connections from other failures by the exception's type and state, and sets the
 * log level accordingly.
 */
#include "game/backend/connection/lost_connection.h"

#include <string>

#include "platform/cloud/transport/protocol.h"

namespace velmora {

bool IsLostConnection(const std::exception& failure) {
  // Gives null for an exception of another type, which the test below then answers with false.
  const auto* cloudError = dynamic_cast<const CloudError*>(&failure);
  return cloudError && cloudError->IsLostConnection();
}

void LogRequestFailure(std::string_view message, const std::exception& failure, VortisanLogger::Caller caller) {
  if (!IsLostConnection(failure)) return VortisanLogger::LogError(message, "", caller);
  VortisanLogger::LogWarning(std::string(message) + ": the connection is lost (" + failure.what() + ")", "", caller);
}

}  // namespace velmora
