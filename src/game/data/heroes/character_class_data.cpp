/*
 * Looks up hero classes by id and tells how one class fares against another. Each class carries
 * its own list of effects, and both lookups are linear scans, so the order of entries matters when
 * ids repeat.
 */
#include "game/data/heroes/character_class_data.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/math/color.h"
#include "core/text/format.h"
#include "game/player/items/item_kinds.h"

namespace velmora {

// Text that does not parse as a colour gives white.
Color CharacterClassData::GetColor() const { return Color::Parse(color).value_or(Color::WHITE); }

CharacterClassEffectTypes CharacterClassData::EffectOnClassId(int32_t classId, AbilityType abilityType) const {
  // The first entry with this id wins; a later duplicate is ignored.
  const auto effect = std::ranges::find(effects, classId, &CharacterClassEffect::classId);
  if (effect == effects.end()) {
    VortisanLogger::LogError(Format("Could not find effect for classId: {0}", classId));
    return CharacterClassEffectTypes::Normal;
  }
  // Only the pair Weak and BoostAlly is softened to Normal. Strong with BoostAlly stays Strong,
  // and Weak with another ability type stays Weak.
  const bool isWeakHelp = effect->type == CharacterClassEffectTypes::Weak && abilityType == AbilityType::BoostAlly;
  return isWeakHelp ? CharacterClassEffectTypes::Normal : effect->type;
}

Ref<CharacterClassData> CharactersClassData::GetClassDataForId(int32_t id) const {
  return Find(classes, [&](const auto& data) { return data->id == id; });
}

void CharacterClassEffect::Fields(Archive& a) {
  a("classId", classId);
  a("type", type);
}

void CharacterClassData::Fields(Archive& a) {
  a("name", name);
  a("id", id);
  a("tomeClass", tomeClass);
  a("color", color);
  a("effects", effects);
}

}  // namespace velmora
