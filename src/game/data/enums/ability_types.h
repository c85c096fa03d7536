/*
 * Enumerates what an ability does, whom it targets, how far it reaches and how it is animated. The
 * numbers are written out, so reordering the names does not change them.
 */
#pragma once

#include <string>

#include "core/text/enum.h"

namespace velmora {

// Move is below zero, so the value cannot index an array directly; the other kinds run from 0 to
// 6.
VELMORA_ENUM(AbilityType, Move = -1, Melee = 0, Ranged = 1, Magic = 2, BoostAlly = 3, Spawn = 4, Defend = 5, Death = 6);

VELMORA_ENUM(AbilityDamageType, Default = 0, Corruption = 1);

VELMORA_ENUM(AbilityTargetOptions, EmptyHex = 0, EnemyHero = 1, AllyHero = 2, Self = 3);

VELMORA_ENUM(AbilityRetaliationType, Standard = 0, Everytime = 1, SupressEnemyRetaliation = 2);

VELMORA_ENUM(AbilityRangeType, Single = 0, Area = 1, Adjacent = 2, Continuous = 3, Mass = 4, AllOnPath = 5,
             HeroArea = 6, Self = 7, Chain = 8, Cone = 9);

VELMORA_ENUM(AbilityAnimationType, Normal = 0, Bombardment = 1, OnEnemy = 2);

VELMORA_ENUM(ScreenEffectTypes, None = 0, MinorCameraShake = 1, MajorCameraShake = 2);

// The special upgradable values that only some abilities have.
VELMORA_ENUM(AbilityVarTypes, SpawnLevel = 0, SpawnMaxCapacity = 1, MaxTargetLevel = 2, PushDistance = 3,
             NumOfBounces = 4, MaxPuppetsInBattle = 5);

std::string DisplayName(AbilityDamageType damageType);

}  // namespace velmora
