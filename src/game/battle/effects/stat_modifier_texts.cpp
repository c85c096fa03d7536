/*
 * Turns a modifier into the two strings that a screen shows, a value such as "+12.50%" and an
 * upper-case label. GetDisplayValues joins two paths: ValueText formats the power as adjusted for
 * the bearer, and Description picks the wording by effect type, drawing status names from the
 * loaded battle data. The modifier itself stays unchanged.
 */
#include "game/battle/effects/stat_modifier.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/effects/character_battle_status_data.h"
#include "game/data/data_loader.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {
namespace {

// An id that the data doesn't hold gives an empty name, so callers can build their text around it
// without a check.
std::string StatusName(int32_t statusId) {
  const auto status = DataLoader::LoadBattleStatusesData().Find(statusId);
  return status ? status->name : "";
}

// The names are joined by a bare comma; an empty type list gives an empty string.
std::string AbilityTypeNames(const StatModifier& modifier) {
  std::string names;
  for (const AbilityType abilityType : modifier.abilityTypes) {
    if (!names.empty()) names += ',';
    names += Ability::AbilityTypeDisplayName(abilityType);
  }
  return names;
}

// A negative number brings its own minus, so only a power above zero needs a sign. An Add of -3
// reads "-3.00", and a zero has no sign.
std::string ValueText(const StatModifier& modifier, float power) {
  const char* sign = power > 0 ? "+" : "";
  if (modifier.calc == ModifyTypes::Mult) return Format("{0}{1:0.00}%", sign, power);
  if (modifier.calc == ModifyTypes::Add) return Format("{0}{1:0.00}", sign, power);
  // From here on `calc` is Set. Only a modifier that names a status has a level to show, and an
  // immunity names one without having a level of it.
  if (modifier.status == 0 || modifier.type == StatModifierTypes::ImmuneToStatus) return "";
  // Levels count from zero in the data and from one on screen: power 0 is level 1.
  return Format("LV.{0}", power + 1);
}

}  // namespace

std::string StatModifier::Description() const {
  using Type = StatModifierTypes;
  switch (type) {
    case Type::Ability:
      return Format(" {0} ({1})", Ability::ParamDisplayName(abilityParam), AbilityTypeNames(*this));
    case Type::Hero:
      return ToString(characterStat);
    case Type::SkipTurn:
      return "Can't Act";
    case Type::BlockRetaliate:
      return "Can't Retaliate";
    case Type::BlockAbilityUsage:
      return "Disable " + AbilityTypeNames(*this);
    case Type::ForceCriticalHits:
      return "100% Critical Hits";
    case Type::ImmuneToRanged:
      return "Immune";
    case Type::ChangeHealth:
    case Type::ChangeHealthPercent:
      return "HP";
    case Type::OverworldWalkSpeed:
      return "Overworld walk speed";
    case Type::OverworldViewRange:
      return " Overworld reveal range";
    case Type::OverworldSailSpeed:
      return "% Overworld sail speed";
    case Type::OverworldGoldCollect:
      return "% gold found in overworld";
    case Type::SetAttackStatus:
    case Type::SetOwnerStatus:
      return "+" + StatusName(status);
    case Type::CounterAbility:
      return AbilityTypeNames(*this) + " DMG";
    case Type::BattleGoldCollect:
      return "gold bonus in battles";
    case Type::BattleXPCollect:
      return "party xp bonus in battles";
    case Type::ChangeAIScheme:
      return "Hero is auto controlled";
    case Type::EveryoneAreEnemies:
    case Type::OnlyAlliesAreEnemies:
      return "Allies appear as enemies";
    case Type::ImmuneToStatus:
      return Format("Immune to {0} status", StatusName(status));
    case Type::SetSkin:
      return "Change appearance";
    case Type::ChanceToBlockEnemyAttack:
      return "Chance to block attacks";
    case Type::OverworldLightRange:
      return "Illumination range";
    case Type::ImmuneToAbilityDamageType:
      return Format("Immune to {0} damage", DisplayName(abilityDamageType));
    // A type without wording of its own leaves a warning in the log and an empty label, so the
    // screen can still be drawn.
    default:
      VortisanLogger::LogWarning(Format("{0}: Unhandled effect type", ToString(type)));
      return "";
  }
}

// `owner` may be null. The `true` asks for the power as text should show it, which may differ from
// the one used in battle.
StatModifier::DisplayValues StatModifier::GetDisplayValues(const Character* owner) const {
  // Some descriptions lead with a space to follow a value in running text; the label stands on its own line.
  return {ValueText(*this, GetPowerAffectedByOwner(owner, true)), ToUpper(Trim(Description()))};
}

}  // namespace velmora
