#pragma once

#include <cstdint>
#include <optional>

#include "core/di/inject.h"
#include "game/data/enums/episode_type.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"

namespace velmora {

class ICampaignsUIController;
class IEpisodeMapLookupService;
class IGameProgressManager;
class ILocalPlayerProvider;
class ISagaDifficultyHolder;
class ISceneContextSignalBus;
class MapScreensManager;
enum class CharacterFaction : int32_t;

// The places that a quest or a way to get more sends the player to, for the screens facade: the popup of the first
// stage still to play, which the episode map opens when it hears of it, the campaign where a hero waits to be freed,
// and the area where a faction is fought.
class MapDestinations {
 public:
  explicit MapDestinations(MapScreensManager& screens) : screens(screens) {}

  // Tries the difficulties in order when none is given; with every stage played, the story's last one so far opens
  // again. False, and nothing opened, when there is none.
  bool TryOpenAvailableStage(EpisodeType episodeType, std::optional<SagaDifficulty> specificDifficulty);
  std::optional<StageDescriptor> GetAvailableStageInDifficulty(EpisodeType episodeType, SagaDifficulty difficulty);
  void NavigateToDefeatFaction(CharacterFaction faction);
  void NavigateToRescue(int32_t rescueId);

 private:
  MapScreensManager& screens;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IEpisodeMapLookupService> episodeMapLookup;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<ISagaDifficultyHolder> sagaDifficultyHolder;
  Inject<ISceneContextSignalBus> sceneSignalBus;
  Inject<ICampaignsUIController> campaignsUIController;
};

}  // namespace velmora
