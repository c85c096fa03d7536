#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class ContentStore;
struct OverworldMapData;

// Reads the text maps that docs/maps.md describes. A mistake throws ContentError, which names the file and the line.
namespace MapFile {

Ref<OverworldMapData> Parse(int32_t mapId, std::string_view legend, std::string_view text);
Ref<OverworldMapData> Load(const ContentStore& content, int32_t mapId);
// The ids of all authored maps, in ascending order.
std::vector<int32_t> AllMapIds(const ContentStore& content);

}  // namespace MapFile

}  // namespace velmora
