/*
 * Finds the icon for an ability, a status, a stat modifier or a class effect. Bind fills the
 * tables first, and the lookups then only read them. Most lookups go through a SpriteList keyed by
 * an enum value or id, while an ability's icon is composed from a plate and a symbol. Several
 * lookups log a missing icon and still return null, so callers have to cope with a null sprite.
 */
#include "screens/ui/tables/all_ability_sprites.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/battle/effects/stat_modifier.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/abilities/ability.h"

namespace velmora {

// Each key has to match the name in the bound data, so renaming a field is harmless but renaming
// its key loses the icon.
void AllAbilitySprites::Bind(Binder& b) {
  b("skinsSprite", skinsSprite);
  b("cooldownSprite", cooldownSprite);
  b("noCooldownSprite", noCooldownSprite);
  b("upgradePointsSprite", upgradePointsSprite);
  b("heroPointsSprite", heroPointsSprite);
  b("healSprite", healSprite);
  b("damageSprite", damageSprite);
  b("changeHealthSprite", changeHealthSprite);
  b("lineOfSightSprite", lineOfSightSprite);
  b("areaDamageSprite", areaDamageSprite);
  b("chainReactionSprite", chainReactionSprite);
  b("coneAttackSprite", coneAttackSprite);
  b("classEffectWeak", classEffectWeak);
  b("classEffectNormal", classEffectNormal);
  b("classEffectStrong", classEffectStrong);
  statusSprites.Read(b, "statusSprites");
  effectsSprites.Read(b, "effectsSprites");
  varsSprites.Read(b, "varsSprites");
  counterAbilitySprites.Read(b, "counterAbilitySprites");
  abilityParams.Read(b, "abilityParams");
  heroPointsParams.Read(b, "heroPointsParams");
  std::vector<std::string> symbols;
  b("abilitySprites", symbols);
  // The data holds plain symbol names, which are wrapped here in their original order, because an
  // ability's iconId is a position in this list. Entries are appended, so binding the same object
  // twice would double the list.
  for (auto& symbol : symbols) abilitySprites.push_back({std::move(symbol)});
}

SpriteRef AllAbilitySprites::SingleAbilitySprites::SpriteForStrength(Strength strength) const {
  // Every strength other than Weak and Strong ends up on the normal plate. The plate and the
  // symbol are joined into one sprite name: a weak ability with the symbol "sword" asks for
  // "icons/plates/ability@weak+icons/symbols/sword".
  const std::string plate = strength == Strength::Weak ? "weak" : strength == Strength::Strong ? "strong" : "normal";
  return SpriteAt("icons/plates/ability@" + plate + "+icons/symbols/" + symbol);
}

SpriteRef AllAbilitySprites::SpriteForAbility(const Ability& ability, Strength strength) const {
  // The access is checked: an iconId past the end throws std::out_of_range, and a negative one
  // does too, since the cast turns it into a huge index.
  return abilitySprites.at(static_cast<size_t>(ability.BaseData().iconId)).SpriteForStrength(strength);
}

SpriteRef AllAbilitySprites::SpriteForStatus(int32_t statusId) const {
  const SpriteRef sprite = statusSprites.At(statusId);
  if (!sprite)
    VortisanLogger::LogReportedError(
        Format("You're missing a status sprite for id {0} from PrefabeStoreManager.AllAbilitySprites.statusSprites!",
               statusId));
  return sprite;
}

// The modifier's type decides which of its other fields is meaningful: the ability parameter, the
// hero stat, the status or the ability types. Types without a case of their own are looked up by
// the type itself in effectsSprites.
SpriteRef AllAbilitySprites::SpriteForEffect(const StatModifier& effect) const {
  switch (effect.type) {
    case StatModifierTypes::Ability:
      return abilityParams.At(effect.abilityParam);
    case StatModifierTypes::Hero:
      return heroPointsParams.At(effect.characterStat);
    case StatModifierTypes::SetAttackStatus:
    case StatModifierTypes::SetOwnerStatus:
      return SpriteForStatus(effect.status);
    case StatModifierTypes::CounterAbility: {
      // Only the first ability type counts, even if the modifier lists several. The emptiness
      // check has to come first, as front() on an empty container is undefined.
      const SpriteRef counter =
          effect.abilityTypes.empty() ? nullptr : counterAbilitySprites.At(effect.abilityTypes.front());
      // With no ability type, or one without an icon, the counter falls back to the icon of the
      // Defense stat.
      return counter ? counter : heroPointsParams.At(CharacterStats::Defense);
    }
    default:
      break;
  }
  const SpriteRef sprite = effectsSprites.At(effect.type);
  if (!sprite) VortisanLogger::LogError(Format("Did not find sprite for effect: {0}", ToString(effect.type)));
  return sprite;
}

SpriteRef AllAbilitySprites::SpriteForClassEffect(CharacterClassEffectTypes type) const {
  switch (type) {
    case CharacterClassEffectTypes::Normal:
      return classEffectNormal;
    case CharacterClassEffectTypes::Weak:
      return classEffectWeak;
    case CharacterClassEffectTypes::Strong:
      return classEffectStrong;
  }
  VortisanLogger::LogError("Unsupported class effect type");
  return nullptr;
}

}  // namespace velmora
