/*
 * Classifies an artifact by type, position and series, in three independent enumerations.
 */
#pragma once

#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(ArtifactTypes, None = 0, Sword = 1, Dagger = 2, Staff = 3, Spear = 4, Axe = 5, Bow = 6, Arrow = 7,
             Helmet = 8, Shield = 9, Shoes = 10, Amulet = 11, Ring = 12, Throwing = 13, Book = 14, Gloves = 15,
             Skin = 16);

// Skin is 6 here but 16 in ArtifactTypes, so convert by name and not by number.
VELMORA_ENUM(ArtifactPositions, Head = 0, Neck = 1, LHand = 2, RHand = 3, Feet = 4, Finger = 5, Skin = 6);

VELMORA_ENUM(ArtifactSeries, Wood = 0, Stone = 1, Island = 2, Crystal = 3, Fire = 4, Desert = 5, Night = 6, Axe = 7,
             Special = 8, Gold = 9, Snow = 10);

}  // namespace velmora
