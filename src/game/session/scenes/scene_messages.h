#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/ownership/ref.h"
#include "game/arena/arena_types.h"
#include "game/progress/kingdom/kingdom_structure_type.h"
#include "game/progress/unlocks/play_mode_type.h"

// A message carries a request across a change of scene. Its input is empty when there is nothing to do.

namespace velmora {

class Player;

VELMORA_ENUM(HomeScreenToShow, None = 0, ArenaScreen = 1, StagePopup = 2);
VELMORA_ENUM(KingdomScreenToShow, None = 0, PlayModes = 1, TournamentsList = 2, CastleOverview = 3);
VELMORA_ENUM(GuildScreenToShow, None = 0, CampaignsScreen = 1);

struct HomeSceneInputDto {
  using ScreenToShow = HomeScreenToShow;
  static constexpr int32_t NO_EPISODE = -1;

  ScreenToShow screenToShow = ScreenToShow::None;
  std::string stageIdToShow = {};
  int32_t episodeIdToShow = NO_EPISODE;

  // Read through these, a request acts only once.
  ScreenToShow PopScreenToShow() { return std::exchange(screenToShow, ScreenToShow::None); }
  int32_t PopEpisodeIndexToShow() { return std::exchange(episodeIdToShow, NO_EPISODE); }
};

struct HomeSceneMessage {
  std::optional<HomeSceneInputDto> input;
};

struct KingdomSceneInputDto {
  using ScreenToShow = KingdomScreenToShow;

  ScreenToShow screenToShow = ScreenToShow::None;
  std::optional<KingdomStructureType> structureToFocus = {};
  std::optional<PlayModeType> playModeToFocus = {};
};

struct KingdomSceneMessage {
  std::optional<KingdomSceneInputDto> input;

  void MarkAsHandled() { input.reset(); }
};

struct GuildSceneInputDto {
  using ScreenToShow = GuildScreenToShow;

  ScreenToShow screenToShow = ScreenToShow::None;
  // A stage of the guild's map whose popup opens once the map stands, as the stage's own request would; empty for none.
  std::string stageIdToShow = {};
  int32_t episodeNumberToShow = 0;

  ScreenToShow PopScreenToShow() { return std::exchange(screenToShow, ScreenToShow::None); }
  // Read through this, the stage's popup opens once.
  std::string PopStageIdToShow() { return std::exchange(stageIdToShow, {}); }
};

struct GuildSceneMessage {
  std::optional<GuildSceneInputDto> input;

  void Clear() { input.reset(); }
};

struct ArenaSceneInputDto {
  ArenaTypes arenaType = ArenaTypes::GoldenVale;
};

struct ArenaSceneMessage {
  std::optional<ArenaSceneInputDto> input;

  void Clear() { input.reset(); }
};

struct CutsceneMessageInputDto {
  // Whose heroes the cutscene shows; empty in the intro.
  Ref<Player> player;
};

struct CutsceneMessage {
  std::optional<CutsceneMessageInputDto> input;
};

}  // namespace velmora
