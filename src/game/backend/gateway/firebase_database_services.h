/*
 * Declares the realtime database service, in which both getters go through `Read` and writes use
 * the client directly.
 */
#pragma once

#include "core/di/inject.h"
#include "game/backend/gateway/i_database_services.h"

namespace velmora {

class DataSnapshot;
class IFirebaseManager;

class FirebaseDatabaseServices final : public IDatabaseServices, public Tracked {
 public:
  using IDatabaseServices::SetData;
  // The `using` above keeps the base's overload for records visible beside this one.
  Task<BackendResult<bool>> SetData(std::string path, std::string json, SetDataMode mode) override;
  Task<BackendResult<int32_t>> GetDataInt(std::string path) override;
  Task<BackendResult<std::string>> GetDataText(std::string path) override;

 private:
  Task<> InitDbIfNeeded();
  Task<DataSnapshot> Read(std::string path);

  Inject<IFirebaseManager> client;
};

}  // namespace velmora
