#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/hex/offset_coord.h"
#include "core/ownership/ref.h"

namespace velmora {

class Archive;
class Character;
struct CharacterData;
struct HeroAction;

struct CharacterStatusDebugData {
  int32_t statusId = 0;
  int32_t duration = 0;
  int32_t statusLevel = 0;

  void Fields(Archive& a);
};

// The whole state of a hero, kept to trace a replay that went astray.
struct CharacterDebugData {
  CharacterDebugData() = default;
  explicit CharacterDebugData(const Character& character);

  Ref<CharacterData> data;
  std::vector<CharacterStatusDebugData> overworldStatuses;
  std::vector<CharacterStatusDebugData> battleStatuses;

  void Fields(Archive& a);
};

// One order of a recorded battle.
struct BattleActionData {
  BattleActionData() = default;
  BattleActionData(bool isPlayerHero, int32_t heroIndex, int32_t abilityId, OffsetCoord position,
                   OffsetCoord meleeDir = {});
  // The attackers are the local side.
  BattleActionData(const HeroAction& action, std::span<const Ref<Character>> attackerHeroes,
                   std::span<const Ref<Character>> defenderHeroes, int32_t actionIndex);

  bool isPlayerHero = false;
  // Among the heroes that its side has at that moment.
  int32_t heroIndex = 0;
  OffsetCoord position{};
  int32_t actionIndex = 0;
  // The cell that a melee attacker strikes from.
  OffsetCoord meleeDir{};
  int32_t abilityId = 0;
  // Just before the action: the local side's, then the enemy's.
  std::vector<int32_t> liveHeroesHP;
  // For the first few actions only.
  std::vector<CharacterDebugData> defenderHeroesFull;
  std::vector<CharacterDebugData> attackerHeroesFull;

  void Fields(Archive& a);
};

}  // namespace velmora
