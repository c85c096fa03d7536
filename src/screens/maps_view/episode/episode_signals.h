#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/ownership/weak.h"
#include "core/text/enum.h"
#include "game/data/enums/episode_type.h"
#include "screens/ui/map_screens/stage_popup_signals.h"

// The signals that the episode map, its HUD and the story map pass on the scene bus, with the request of a stage's
// popup that the screens facade sends it.

namespace velmora {

class BreadcrumbNode;
class StageNode;

VELMORA_ENUM(EpisodePostInitAction, None = 0, OpenStagePopupInfo = 1);

// What a freshly loaded episode map does once it stands.
struct EpisodeTransitionDto {
  using PostInitAction = EpisodePostInitAction;

  PostInitAction postInitAction = PostInitAction::None;
  EpisodeType episodeType = EpisodeType::Story;
  std::optional<std::string> stageIdToOpen;

  static EpisodeTransitionDto ForType(EpisodeType type) { return {.episodeType = type}; }
  static EpisodeTransitionDto Default() { return {}; }
};

// Show another episode's map.
struct RequestLoadEpisodeSignal {
  int32_t requestedEpisodeNumber = 0;
  EpisodeTransitionDto episodeTransitionDto;
};

// The party's walk on the map ended on a stage's node, or on a breadcrumb's between them.
struct PartyArrivedAtStageNodeSignal {
  Weak<StageNode> stageNode;
};
struct PartyArrivedAtBreadcrumbNodeSignal {
  Weak<BreadcrumbNode> breadcrumbNode;
};

// A stage that opens the next episode was won.
struct RequestUnlockEpisodeSignal {
  int32_t episodeNumber = 0;
};

}  // namespace velmora
