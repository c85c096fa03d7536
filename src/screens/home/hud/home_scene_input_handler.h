#pragma once

#include <functional>

#include "core/di/inject.h"
#include "game/data/enums/episode_type.h"

namespace velmora {

class IEpisodeMapLookupService;
class ISceneContextSignalBus;
struct HomeSceneMessage;

// Acts on what another scene asked of the Home scene, once, when its HUD starts.
class HomeSceneInputHandler {
 public:
  // `openArenaScreen` runs for an arena request.
  void HandleInput(EpisodeType hudEpisodeType, const std::function<void()>& openArenaScreen);

 private:
  Inject<HomeSceneMessage> homeSceneMessage;
  Inject<IEpisodeMapLookupService> episodeMapLookupService;
  Inject<ISceneContextSignalBus> signalBus;
};

}  // namespace velmora
