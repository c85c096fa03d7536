#pragma once

namespace velmora {

class Container;

// The project signals that the features' own installers leave undeclared.
void DeclareProjectSignals(Container& container);
// A home-type scene's signals, which live and die with it.
void DeclareHomeSceneSignals(Container& sceneContainer);

}  // namespace velmora
