/*
 * Turns a callback-style gateway call into a task that can be awaited, with the reply already
 * parsed into the record type.
 */
#pragma once

#include <string>
#include <utility>

#include "game/backend/client/firebase_manager.h"
#include "game/backend/client/records.h"

namespace velmora {

template <class Record>
Task<BackendResult<Record>> FirebaseManager::Fetch(const std::string& funcName, FunctionParams params) {
  const TaskCompletionSource<BackendResult<Record>> outcome;
  // Handles both a failed call and a reply that Parsing cannot read, so either way the awaiting
  // caller gets a result.
  const auto failed = [outcome](const ErrorData& error) { outcome.SetResult({error, ResultErrorReportMode::None}); };
  CallGateway(funcName, std::move(params),
              BackendRecords::Parsing<Record>([outcome](const Record& record) { outcome.SetResult(record); }, failed),
              failed);
  return outcome.GetTask();
}

}  // namespace velmora
