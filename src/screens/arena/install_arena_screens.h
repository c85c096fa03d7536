#pragma once

namespace velmora {

namespace engine {
class ComponentRegistry;
}

// The views of the tournaments: the selection of leagues and what it opens, the arena's map and the online players.
void RegisterArenaViews(engine::ComponentRegistry& views);

}  // namespace velmora
