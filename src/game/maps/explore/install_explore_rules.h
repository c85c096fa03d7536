#pragma once

namespace velmora {

class Container;

// Fills the explore scene's container with the rules of a run: its signals and bus, the progress, the state machine and
// the handlers of its battles. Starting the container loads the first state of ExploreSceneMessage's input.
void InstallExploreRules(Container& scene);

}  // namespace velmora
