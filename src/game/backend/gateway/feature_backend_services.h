/*
 * Declares two feature services that reach the server through an injected `IBackendServices` and
 * keep no other state.
 */
#pragma once

#include "core/di/inject.h"
#include "game/backend/i_global_character_statuses_backend_service.h"
#include "game/backend/i_season_backend_services.h"

namespace velmora {

class IBackendServices;

class SeasonBackendServices final : public ISeasonBackendServices, public Tracked {
 public:
  Task<Expected<std::vector<SeasonConfigBackendDto>>> GetSeasonsBackendDtos() override;

 private:
  Inject<IBackendServices> backendServices;
};

class GlobalCharacterStatusesBackendService final : public IGlobalCharacterStatusesBackendService {
 public:
  // Gives the caller no task to await and no sign of whether the statuses arrived.
  void UpdateCharacterGlobalStatuses(const Player& player) override;

 private:
  Inject<IBackendServices> backendServices;
};

}  // namespace velmora
