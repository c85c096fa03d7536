/*
 * Identifies a tavern's place by episode number and type, names the known places and lets them
 * serve as keys in hashed containers.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/data/enums/episode_type.h"

namespace velmora {

// An episode by number and kind: where a tavern stands. The online maps number theirs from 900000.
struct TavernLocation {
  static constexpr int32_t PVP_EPISODE_NUMBER = 900000;

  // The defaults equal INVALID_TAVERN_LOCATION, so a location that was never filled in is not
  // valid.
  int32_t episodeNumber = -1;
  EpisodeType episodeType = EpisodeType::Story;

  bool operator==(const TavernLocation&) const = default;
  bool IsValid() const;
  // Judged by number alone: 899999 is outside the online maps, 900000 is inside.
  bool IsInOnlineMap() const { return episodeNumber > 899999; }
};

inline constexpr TavernLocation INVALID_TAVERN_LOCATION{-1, EpisodeType::Story};
inline constexpr TavernLocation PVP_GOLDEN_VALE{900001, EpisodeType::Story};
inline constexpr TavernLocation PVP_FOREST_ARENA{900002, EpisodeType::Story};
inline constexpr TavernLocation PVP_MIDLAND_PITS{900003, EpisodeType::Story};
inline constexpr TavernLocation PVP_OASIS{900004, EpisodeType::Story};
inline constexpr TavernLocation PVP_GOLDROCK{900005, EpisodeType::Story};
inline constexpr TavernLocation PVP_IRON_TOURNEY{900006, EpisodeType::Story};
inline constexpr TavernLocation PVE_TUTORIAL_EPISODE{0, EpisodeType::Story};
inline constexpr TavernLocation PVE_RUDODOROR_FOREST{1, EpisodeType::Story};
inline constexpr TavernLocation PVE_MIDLAND{2, EpisodeType::Story};
inline constexpr TavernLocation PVE_DESERT{3, EpisodeType::Story};
inline constexpr TavernLocation PVE_IRON_CITY{4, EpisodeType::Story};
// Shares number 0 with PVE_TUTORIAL_EPISODE, so only the type tells the two apart.
inline constexpr TavernLocation PVE_HIVE{0, EpisodeType::Guild};

inline bool TavernLocation::IsValid() const { return *this != INVALID_TAVERN_LOCATION; }

}  // namespace velmora

// Hashing the number alone agrees with equality, since equal locations have equal numbers. Those
// two episodes numbered 0 collide, and operator== separates them.
template <>
struct std::hash<velmora::TavernLocation> {
  size_t operator()(const velmora::TavernLocation& location) const noexcept {
    return std::hash<int32_t>{}(location.episodeNumber);
  }
};
