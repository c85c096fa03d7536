#pragma once

#include "core/ownership/ref.h"

namespace velmora {

class ContentStore;
class GameStaticDataContainer;

// Both throw ContentError for content that cannot be read or does not hold together.

// Reads everything under "data" that the container holds.
Ref<GameStaticDataContainer> LoadStaticData(const ContentStore& store);

// Stages are read only when they are played; this reads and checks every one of them now.
void CheckStageDefinitions(const ContentStore& store, const GameStaticDataContainer& data);

}  // namespace velmora
