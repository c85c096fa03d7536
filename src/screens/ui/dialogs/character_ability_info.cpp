#include "screens/ui/dialogs/character_ability_info.h"

#include <algorithm>

#include "core/math/mathf.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/abilities/ability_base_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "screens/ui/tables/ability_param_info.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

std::string RangeTypeName(AbilityRangeType rangeType) {
  switch (rangeType) {
    case AbilityRangeType::Single:
      return "Single";
    case AbilityRangeType::Area:
      return "Area";
    case AbilityRangeType::Adjacent:
      return "Adjacent";
    case AbilityRangeType::Continuous:
      return "Piercing";
    case AbilityRangeType::AllOnPath:
      return "All targets on path";
    case AbilityRangeType::HeroArea:
      return "Hero Area";
    case AbilityRangeType::Self:
      return "Self";
    case AbilityRangeType::Chain:
      return "Chain Reaction";
    case AbilityRangeType::Cone:
      return "Cone";
    case AbilityRangeType::Mass:
      break;
  }
  return "";
}

SpriteRef RangeTypeSprite(AbilityRangeType rangeType) {
  const auto& sprites = PrefabeStoreManager::Instance().abilitySprites;
  switch (rangeType) {
    case AbilityRangeType::Continuous:
    case AbilityRangeType::AllOnPath:
      return sprites.lineOfSightSprite;
    case AbilityRangeType::Chain:
      return sprites.chainReactionSprite;
    case AbilityRangeType::Cone:
      return sprites.coneAttackSprite;
    default:
      return sprites.areaDamageSprite;
  }
}

}  // namespace

void AbilityParam::Bind(Binder& b) {
  b("type", type);
  b("varId", varId);
  b.Optional("icon", icon);
  b("valueText", valueText);
  b("valueDescriptionText", valueDescriptionText);
}

bool AbilityParam::IsShownFor(const Ability& value) const {
  const auto& data = value.BaseData();
  switch (type) {
    case AbilityParamTypes::Damage:
      return value.Damage() != 0;
    case AbilityParamTypes::Cooldown:
      return value.Cooldown() > 0;
    case AbilityParamTypes::CriticalChance:
      return value.CriticalChance() > 0;
    case AbilityParamTypes::Range:
      return value.GetAbilityType() != AbilityType::Melee && value.RangeType() != AbilityRangeType::Self;
    case AbilityParamTypes::RangeType:
      return value.Damage() != 0 && value.RangeType() != AbilityRangeType::Single;
    case AbilityParamTypes::BattleStatus:
      return static_cast<bool>(value.GetCurrentBattleStatus());
    case AbilityParamTypes::Var:
      return std::ranges::count(value.VarIds(), varId) > 0;
    case AbilityParamTypes::Passive:
      return value.IsPassive();
    case AbilityParamTypes::RetaliatePower:
      return data.retaliatePower.startingValue != 0;
    case AbilityParamTypes::RetaliateSupress:
      return value.SupressRetaliation();
    case AbilityParamTypes::RetaliateMulti:
      return value.RetaliationType() == AbilityRetaliationType::Everytime;
    case AbilityParamTypes::RepeatTimes:
      return data.repeat.maxLevel > 0;
    case AbilityParamTypes::DerivedAbility:
      return static_cast<bool>(value.DerivedAbility());
    case AbilityParamTypes::Accuracy:
      return value.Accuracy() > 0 && data.accuracy.startingValue != 0;
    default:
      return false;
  }
}

void AbilityParam::Init(Ref<Character> shown, Ref<Ability> value) {
  character = std::move(shown);
  ability = std::move(value);
  SetActive(ability && IsShownFor(*ability));
  // Each parameter has its own symbol; a few rows change it for the ability.
  if (const auto symbol = PrefabeStoreManager::Instance().abilitySprites.abilityParams.At(type); icon && symbol)
    icon->SetSprite(symbol);
  Refresh();
}

void AbilityParam::Refresh() {
  if (!IsActiveSelf() || !ability) return;
  const auto& sprites = PrefabeStoreManager::Instance().abilitySprites;
  std::string value;
  std::string description;
  SpriteRef sprite = icon ? icon->GetSprite() : SpriteRef();
  switch (type) {
    case AbilityParamTypes::Damage:
      value = std::to_string(std::abs(ability->Damage()));
      description = ability->Damage() > 0 ? "DMG" : "HP";
      sprite = ability->Damage() < 1 ? sprites.healSprite : sprites.damageSprite;
      break;
    case AbilityParamTypes::Cooldown:
      value = Format("{0:0.0}", ability->Cooldown());
      description = "SEC";
      break;
    case AbilityParamTypes::CriticalChance:
      value = std::to_string(ability->CriticalChance());
      description = "%";
      break;
    case AbilityParamTypes::Range:
      value = ability->RangeType() == AbilityRangeType::Mass ? "All " : std::to_string(ability->Range().max);
      description = "RNG";
      break;
    case AbilityParamTypes::RangeType:
      value = RangeTypeName(ability->RangeType());
      description = ToUpper("Range Type");
      sprite = RangeTypeSprite(ability->RangeType());
      break;
    case AbilityParamTypes::BattleStatus:
      if (const auto status = ability->GetCurrentBattleStatus()) {
        value = status->Name();
        description = Format("LV{0}", status->Level() + 1);
        sprite = sprites.SpriteForStatus(status->Id());
      }
      break;
    case AbilityParamTypes::Var:
      if (const auto* data = ability->VarData(varId)) {
        value = Format("{0}", ability->VarValue(*data));
        if (const auto* base = ability->VarBase(varId)) description = base->label;
        sprite = sprites.SpriteForAbilityVar(data->type);
      }
      break;
    case AbilityParamTypes::Passive:
      value = "0";
      description = ToUpper("Passive Ability");
      break;
    case AbilityParamTypes::RetaliatePower:
      value = std::to_string(RoundToInt(ability->RetaliatePower() * 100));
      description = "%";
      break;
    case AbilityParamTypes::RetaliateSupress:
      description = ToUpper("No Enemy Retaliation");
      break;
    case AbilityParamTypes::RetaliateMulti:
      description = ToUpper("Multiple Retaliations");
      break;
    case AbilityParamTypes::RepeatTimes: {
      const int32_t times = ability->RepeatTimes() + 1;
      value = std::to_string(times);
      description = times >= 2 ? "Times" : "Time";
      break;
    }
    case AbilityParamTypes::DerivedAbility:
      if (const auto& derived = ability->DerivedAbility()) {
        description = AbilityParamInfo::GetDerivedAbilityDescription(*ability, *derived);
        sprite = sprites.SpriteForAbility(*derived, AllAbilitySprites::Strength::Normal);
      }
      break;
    case AbilityParamTypes::Accuracy:
      value = std::to_string(RoundToInt(ability->Accuracy()));
      description = "ACR";
      break;
    default:
      break;
  }
  valueText->SetText(value);
  valueDescriptionText->SetText(description);
  if (icon && sprite) icon->SetSprite(sprite);
}

void AbilityParam::ShowInfo(bool shouldShow) {
  if (!IsActiveSelf() || !ability) return;
  if (!shouldShow) return Refresh();
  valueText->SetText("");
  valueDescriptionText->SetText(AbilityParamInfo::GetAbilityParamInfo(*ability, type, varId));
}

void CharacterAbilityInfo::Bind(Binder& b) {
  b("abilityName", abilityName);
  b("abilityParams", abilityParams);
}

void CharacterAbilityInfo::LoadAbility(Ref<Character> shown, Ref<Ability> value) {
  ability = std::move(value);
  isShowingInfo = false;
  if (!ability) return;
  abilityName->SetText(ability->Name());
  for (const auto& param : abilityParams) param->Init(shown, ability);
}

void CharacterAbilityInfo::ShowInfo() {
  isShowingInfo = !isShowingInfo;
  for (const auto& param : abilityParams) param->ShowInfo(isShowingInfo);
}

}  // namespace velmora
