#pragma once

#include "core/ownership/ref.h"
#include "game/data/abilities/ability_base_data.h"
#include "game/data/heroes/character_base_data.h"

namespace velmora {

// One slot of a kit: the id of a shared ability, or the record of one that is the character's own.
struct KitEntry {
  int32_t sharedId = 0;
  Ref<AbilityBaseData> own;

  void Serialize(Archive& a);
};

// A character as content describes it, with its abilities written in place.
struct AuthoredCharacter : CharacterBaseData {
  std::vector<KitEntry> kit;

  // Adds the kit to `abilities` and returns the character's own records. One without an id gets one from the
  // character's id and its slot.
  std::vector<Ref<AbilityBaseData>> UnpackKit();

  void Fields(Archive& a);
};

}  // namespace velmora
