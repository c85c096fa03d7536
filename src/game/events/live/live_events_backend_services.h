/*
 * Declares the backend calls for live events behind an interface, so that the manager depends on
 * no gateway directly. Results arrive as tasks that carry either a value or an error.
 */
#pragma once

#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/gateway/error_data.h"

namespace velmora {

class IBackendServices;
class IDatabaseServices;
class ILocalPlayerProvider;
class ModelMapper;
struct LiveEventActivityData;
struct LiveEventData;

class ILiveEventsBackendServices {
 public:
  virtual ~ILiveEventsBackendServices() = default;

  // Waits for a user to sign in.
  virtual Task<BackendResult<std::vector<Ref<LiveEventData>>>> GetEventsData() = 0;
  // The value is whether the activity was written.
  virtual Task<BackendResult<bool>> ReportEventActivity(const LiveEventActivityData& activityData) = 0;
  // In a guild event, the guild's.
  virtual Task<BackendResult<int32_t>> GetPlayerRank(Ref<LiveEventData> liveEventData) = 0;
};

// Holds no state of its own between calls; whatever it needs comes from the injected services.
class LiveEventsBackendServices final : public ILiveEventsBackendServices, public Tracked {
 public:
  static constexpr const char* GET_EVENTS_METHOD = ServerContract::Functions::EVENTS_GET;

  Task<BackendResult<std::vector<Ref<LiveEventData>>>> GetEventsData() override;
  Task<BackendResult<bool>> ReportEventActivity(const LiveEventActivityData& activityData) override;
  // The record is taken by value, so the coroutine keeps it alive while it waits for the player
  // and the database.
  Task<BackendResult<int32_t>> GetPlayerRank(Ref<LiveEventData> liveEventData) override;

 private:
  Inject<IBackendServices> backend;
  Inject<IDatabaseServices> database;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  // Turns the fetched records into the ones that the save keeps.
  Inject<ModelMapper> mapper;
};

}  // namespace velmora
