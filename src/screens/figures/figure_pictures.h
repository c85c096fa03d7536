#pragma once

namespace velmora {

class FigureCatalog;

namespace engine {
class SpriteSources;
}

// Makes "stills/", "portraits/", "heads/" and "orbs/" sprite folders. Each takes a figure's key, optionally followed
// by "/" and a skin id. The catalog must outlive the sources.
void AddFigurePictures(engine::SpriteSources& sources, const FigureCatalog& catalog);

}  // namespace velmora
