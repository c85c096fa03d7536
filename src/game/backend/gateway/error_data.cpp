/*
 * Formats an `ErrorData` as one line and binds its JSON keys, leaving `isLostConnection` for the
 * caller to set.
 */
#include "game/backend/gateway/error_data.h"

#include "core/json/archive.h"

namespace velmora {

std::string ErrorData::ToString() const { return Format("({0}) ({1}) {2}", code, funcResult, message); }

void ErrorData::Fields(Archive& a) {
  a("message", message);
  a("code", code);
  a("funcResult", funcResult);
}

}  // namespace velmora
