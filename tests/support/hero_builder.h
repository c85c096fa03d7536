#pragma once

#include <functional>
#include <vector>
#include "game/battle/effects/character_battle_status_data.h"
#include "game/data/abilities/ability_base_data.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"

namespace velmora {

StatModifier StatEffect(CharacterStats stat, ModifyTypes calc, float power);
StatModifier AbilityEffect(AbilityType type, AbilityParamTypes param, ModifyTypes calc, float power);

// Its cooldown is 5 seconds at agility 100, and it has nothing to upgrade. Negative damage heals.
AbilityBaseData PlainAbility(AbilityType type, int32_t damage = 0, int32_t maxRange = 2);
// One level, which always takes hold and lasts two turns.
CharacterBattleStatusData PlainStatus(std::vector<StatModifier> effects = {});

// These add a definition to the running test game's static data, under a new id.
int32_t DefineAbility(AbilityBaseData ability);
int32_t DefineStatus(CharacterBattleStatusData status);
Ref<ArtifactData> DefineArtifact(ArtifactTypes type, ObjectRarity rarity = ObjectRarity::Rare,
                                 std::vector<StatModifier> modifiers = {});

// Makes heroes for tests:
//
//   HeroBuilder().WithAbility(PlainAbility(AbilityType::Ranged, 20)).Level(5).InParty(2).Build()
//
// All heroes that one builder makes are of one kind.
class HeroBuilder {
 public:
  // A new kind: a rare Force hero with 100 in every stat and a base power of 65, who can move three hexes. It wears a
  // helmet, an amulet, two swords, shoes, a ring and a skin.
  HeroBuilder();

  // These two change the definition.
  HeroBuilder& Kind(const std::function<void(CharacterBaseData&)>& edit);
  HeroBuilder& WithAbility(AbilityBaseData ability);

  HeroBuilder& Level(int32_t value, int32_t atRank = 1, int32_t atAscension = 0);
  HeroBuilder& Serial(int32_t value);
  HeroBuilder& InParty(int32_t atPosition);

  int32_t BaseId() const { return kind->id; }
  Ref<Character> Build() const;

 private:
  Ref<CharacterBaseData> kind;
  int32_t level = 1;
  int32_t rank = 1;
  int32_t ascensionLevel = 0;
  int32_t serialId = 0;
  int32_t position = 0;
  CharacterWorldStatus status = CharacterWorldStatus::Init;
};

}  // namespace velmora
