#pragma once

#include <cstdint>

namespace velmora {

class Archive;

// One fixed member of a party.
struct CustomSinglePartyMemberDefinition {
  int32_t characterId = 0;
  int32_t level = 1;
  int32_t rank = 1;
  int32_t ascensionLevel = 0;

  void Fields(Archive& a);
};

}  // namespace velmora
