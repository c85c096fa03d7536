#pragma once

#include <cstdint>

#include "core/ownership/ref.h"
#include "game/maps/areas/random_area_data.h"

namespace velmora {

// Areas for the generators, over the heroes and enemies of the test content. Their rewards come from the bundles "gems"
// and "xp".
namespace CampaignAreas {

enum class Landscape { Thicket, Islands, Cliffs };

// Three levels, of 3, 6 and 9 hexes a side, with stages of 10 to 30 tiles a side.
Ref<RandomAreaData> Make(CampaignType type, Landscape landscape = Landscape::Thicket);

}  // namespace CampaignAreas

}  // namespace velmora
