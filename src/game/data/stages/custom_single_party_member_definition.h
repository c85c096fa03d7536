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

  // The character at its strongest.
  static CustomSinglePartyMemberDefinition CreateDefaultCustomSinglePartyMemberDefinition(int32_t characterId);

  void Fields(Archive& a);
};

}  // namespace velmora
