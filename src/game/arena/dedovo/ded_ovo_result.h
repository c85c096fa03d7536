#pragma once

#include <cstdint>

#include "core/results/result.h"
#include "game/backend/gateway/error_data.h"

namespace velmora {

// What the view models of the attack-and-defence arena pass around: a value, or one of `ErrorCodes`.
template <class TValue>
using DedOvoResult = Result<TValue, int32_t>;

template <class TValue>
DedOvoResult<TValue> ToDedOvoResult(const BackendResult<TValue>& reply) {
  if (reply.IsOk()) return reply.Value();
  return {reply.Error().code, ResultErrorReportMode::None};
}

}  // namespace velmora
