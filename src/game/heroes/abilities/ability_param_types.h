#pragma once

#include "core/text/enum.h"

namespace velmora {

// The parts of an ability that can be named, upgraded or changed by an effect. Also known as Ability::ParamTypes.
VELMORA_ENUM(AbilityParamTypes, Damage = 0, Cooldown = 1, SuccessChance = 2, CriticalChance = 3, Range = 4,
             RangeType = 5, BattleStatus = 6, Var = 7, HeroPower = 8, HeroDefense = 9, HeroVitality = 10,
             HeroAgility = 11, Passive = 12, HeroScenaryEffect = 13, ClassBonus = 14, RetaliatePower = 15,
             OverworldAbility = 16, RetaliateSupress = 17, RetaliateMulti = 18, HeroImmunities = 19, RepeatTimes = 20,
             DerivedAbility = 21, HeroBoost = 22, OverworldStatus = 23, Accuracy = 24);

// The four that stand for the hero's own stats: power, defence, vitality and agility.
constexpr bool IsHeroStatParam(AbilityParamTypes type) {
  return type == AbilityParamTypes::HeroPower || type == AbilityParamTypes::HeroDefense ||
         type == AbilityParamTypes::HeroVitality || type == AbilityParamTypes::HeroAgility;
}

}  // namespace velmora
