#pragma once

#include <optional>

#include "game/data/enums/episode_type.h"
#include "screens/ui/installing.h"

namespace velmora {

// What the episode map needs of the scene that shows it: Story in the Home and Kingdom scenes, Guild in the Guild
// scene. The scene binds its own signal bus first.
void InstallEpisodeMapBindings(Container& scene, EpisodeType episodeType);

// The scene's own stage popup, for the maps to open.
void BindEpisodeMapViews(Container& scene, engine::Scene& objects);
void RegisterEpisodeMapViews(engine::ComponentRegistry& views);

// For a scene without a story map (Kingdom, Guild, Arena): stage-popup requests go to the scene that can answer them.
// `servedHere` is the type of episode whose map the scene itself shows, if any.
void InstallStagePopupForwarding(Container& scene, std::optional<EpisodeType> servedHere = {});

}  // namespace velmora
