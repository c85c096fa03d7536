#pragma once

#include <string>
#include <vector>

namespace velmora {

class OverworldMap;
struct StageData;

// What keeps a stage from being played on its map, as the content checks see it: a start, an exit, a goal or a spawn
// off the map, a state with no goal, and a goal or an exit that the party cannot walk (or sail) to from the start.
namespace StageCheck {

// Empty when the stage holds together.
std::vector<std::string> Problems(const OverworldMap& map, const StageData& stage);

}  // namespace StageCheck

}  // namespace velmora
