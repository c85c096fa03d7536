#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/text/enum.h"

namespace velmora {

// The stored value is not the order of rarity: compare through the functions below.
VELMORA_ENUM(ObjectRarity, Uncommon = 0, Rare = 1, Epic = 2, Legendary = 3, Common = 4);

// From least to most rare.
inline constexpr std::array<ObjectRarity, 5> OBJECT_RARITY_ORDER = {
    ObjectRarity::Common, ObjectRarity::Uncommon, ObjectRarity::Rare, ObjectRarity::Epic, ObjectRarity::Legendary};

// The position in OBJECT_RARITY_ORDER. Throws for a value outside the enumeration.
int32_t RarityIndex(ObjectRarity rarity);

inline int32_t CompareToRarity(ObjectRarity self, ObjectRarity other) { return RarityIndex(self) - RarityIndex(other); }
inline bool IsRarer(ObjectRarity self, ObjectRarity other) { return CompareToRarity(self, other) > 0; }
inline bool IsRarerOrEqual(ObjectRarity self, ObjectRarity other) { return CompareToRarity(self, other) >= 0; }
inline bool IsLessRare(ObjectRarity self, ObjectRarity other) { return CompareToRarity(self, other) < 0; }
inline bool IsLessRareOrEqual(ObjectRarity self, ObjectRarity other) { return CompareToRarity(self, other) <= 0; }

// Steps along the rarity order, stopping at Common and at `max`.
ObjectRarity Add(ObjectRarity self, int32_t amount, ObjectRarity max = ObjectRarity::Legendary);

std::string DisplayName(ObjectRarity rarity);

// Orders rarities from least to most rare, for sorts and ordered containers.
struct ObjectRarityComparer {
  bool operator()(ObjectRarity x, ObjectRarity y) const { return IsLessRare(x, y); }
};

}  // namespace velmora
