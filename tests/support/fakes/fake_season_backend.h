#pragma once

#include <vector>

#include "core/async/waits.h"
#include "game/backend/i_season_backend_services.h"

namespace velmora {

// Answers on the next frame, as the real backend does.
class FakeSeasonBackend : public Tracked, public ISeasonBackendServices {
 public:
  Task<Expected<std::vector<SeasonConfigBackendDto>>> GetSeasonsBackendDtos() override {
    ++fetches;
    co_await NextFrame();
    if (!isOnline) co_return Unexpected{"Offline"};
    co_return seasons;
  }

  std::vector<SeasonConfigBackendDto> seasons;
  bool isOnline = true;
  int fetches = 0;
};

}  // namespace velmora
