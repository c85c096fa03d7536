/*
 * Reads and writes single values of the realtime database, opening each operation with a wait for
 * the client's database. Reads let exceptions through to the awaiting caller, while `SetData`
 * catches them, logs them and answers false.
 */
#include "game/backend/gateway/firebase_database_services.h"

#include <nlohmann/json.hpp>

#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "game/backend/connection/lost_connection.h"
#include "game/backend/connection/wait_for_backend.h"
#include "game/backend/i_firebase_manager.h"
#include "platform/cloud/database/cloud_database.h"

namespace velmora {

Task<BackendResult<bool>> FirebaseDatabaseServices::SetData(std::string path, std::string json, SetDataMode mode) {
  try {
    co_await InitDbIfNeeded();
    CloudDatabase& database = *client->InternalDatabaseRef();
    const DatabaseQuery place(path);
    // Parsed before the write, so malformed JSON ends in the handler below with nothing stored.
    const Json value = Json::parse(json);
    // Wrapping `Push` in `Task<>` gives both branches one type; anything it yields is dropped.
    co_await (mode == SetDataMode::ToPath ? database.Set(place, value) : Task<>(database.Push(place, value)));
    co_return true;
  } catch (const std::exception& error) {
    ErrorReportWrapper::Breadcrumb(error.what());
    ErrorReportWrapper::Breadcrumb(Log::CurrentStackTrace());
    LogRequestFailure("Exception in IDatabaseServices.SetData", error);
    // This is a successful result that holds false, so `IsOk()` alone does not reveal the failure.
    co_return false;
  }
}

Task<BackendResult<int32_t>> FirebaseDatabaseServices::GetDataInt(std::string path) {
  const DataSnapshot snapshot = co_await Read(path);
  if (!snapshot.Exists()) co_return 0;
  const std::optional<int64_t> number = snapshot.AsLong();
  // Throws instead of truncating: 2147483647 passes, 2147483648 does not.
  if (!number || !std::in_range<int32_t>(*number)) throw std::runtime_error(path + " does not hold a 32-bit number.");
  co_return static_cast<int32_t>(*number);
}

Task<BackendResult<std::string>> FirebaseDatabaseServices::GetDataText(std::string path) {
  const DataSnapshot snapshot = co_await Read(path);
  // A stored number 5 and a stored text "5" both come back as "5".
  co_return snapshot.AsText().value_or(snapshot.RawJson());
}

// Has to be awaited before `InternalDatabaseRef()` is dereferenced, since that is null until the
// database opens. Throwing on a timeout keeps callers from reaching the null pointer.
Task<> FirebaseDatabaseServices::InitDbIfNeeded() {
  const bool isOpen = co_await WaitForBackend([this] { return client->InternalDatabaseRef() != nullptr; });
  if (!isOpen) throw CloudError(CloudErrorCode::Unavailable, CONNECTION_ISSUE_MESSAGE);
}

Task<DataSnapshot> FirebaseDatabaseServices::Read(std::string path) {
  co_await InitDbIfNeeded();
  co_return co_await client->InternalDatabaseRef()->Get(DatabaseQuery(path));
}

}  // namespace velmora
