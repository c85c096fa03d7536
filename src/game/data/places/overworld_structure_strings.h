#pragma once

#include <vector>

#include "game/maps/overworld/overworld_object.h"

namespace velmora {

class Archive;

struct OverworldStructureStringsData {
  OverworldObject structureType{};
  std::vector<std::string> thingsToSay;

  void Fields(Archive& a);
};

// What the structures of the overworld say when they are visited.
struct OverworldStructureStringsObject {
  std::vector<OverworldStructureStringsData> structureObjects;

  // Empty for a structure that has no lines.
  std::vector<std::string> LinesOf(OverworldObject structureType) const;

  void Fields(Archive& a);
};

}  // namespace velmora
