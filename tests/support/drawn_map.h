#pragma once

#include <string_view>

#include "core/build_paths.h"
#include "game/maps/files/map_file.h"
#include "game/maps/overworld/overworld_map.h"
#include "platform/files.h"

namespace velmora {

inline constexpr int32_t DRAWN_MAP_ID = 40;

// A map from the text of a map file, in the game's own legend.
inline Ref<OverworldMap> DrawMap(std::string_view text) {
  const std::string legend = *Files::Read(BuildPaths::ContentDir() / "maps" / "legend.txt");
  return MakeRef<OverworldMap>(MapFile::Parse(DRAWN_MAP_ID, legend, text));
}

constexpr OverworldLocation At(int32_t row, int32_t col) { return {row, col, DRAWN_MAP_ID}; }

}  // namespace velmora
