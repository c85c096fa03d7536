#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/data/enums/ability_types.h"
#include "game/data/enums/character_class.h"

namespace velmora {

class Archive;
struct Color;
enum class TomeClass : int32_t;

VELMORA_ENUM(CharacterClassEffectTypes, Normal = 0, Weak = 1, Strong = 2);

struct CharacterClassEffect {
  int32_t classId = 0;
  CharacterClassEffectTypes type = CharacterClassEffectTypes::Normal;

  void Fields(Archive& a);
};

// A hero class and how it fares against the others.
struct CharacterClassData {
  std::string name;
  int32_t id = 0;
  TomeClass tomeClass{};
  std::string color;  // an HTML colour
  std::vector<CharacterClassEffect> effects;

  Color GetColor() const;
  // Helping an ally is never weak. A class without an entry is logged and counts as Normal.
  CharacterClassEffectTypes EffectOnClassId(int32_t classId, AbilityType abilityType) const;

  void Fields(Archive& a);
};

struct CharactersClassData {
  std::vector<Ref<CharacterClassData>> classes;

  // Empty for an unknown id.
  Ref<CharacterClassData> GetClassDataForId(int32_t id) const;
};

}  // namespace velmora
