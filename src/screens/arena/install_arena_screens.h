#pragma once

#include "screens/ui/installing.h"

namespace velmora {

// The views of the tournaments: the selection of leagues and what it opens, the arena's map and the online players.
void RegisterArenaViews(engine::ComponentRegistry& views);
// What the arena scene runs while it lasts.
// The challenges' view models, in every scene of the kingdom type.
void InstallChallenges(Container& scene);
void InstallArenaScene(Container& scene);

}  // namespace velmora
