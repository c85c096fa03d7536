#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/ownership/weak.h"

namespace velmora {

class BattleInfo;
class Character;
class IPlayer;
struct ArmyByWaves;
struct CharacterData;
struct CustomEnemyDefinition;
struct CustomSinglePartyMemberDefinition;
struct EnemySpawnProbabilities;

// Makes the computer's armies, weighs armies, and remarks on a battle's end.
namespace AutoBattleSystem {

using Army = std::vector<Ref<Character>>;
using Records = std::vector<Ref<CharacterData>>;

// A party member with its points spent and its health full.
Ref<Character> GenerateCharacterForArmy(int32_t charId, int32_t level, int32_t rank, int32_t ascensionLevel,
                                        Weak<IPlayer> player = {}, int32_t position = 0);
// A level or an id below 1 is logged and gives no army.
Army GenerateArmy(std::span<const int32_t> charactersIDs, int32_t level, int32_t rank, int32_t ascensionLevel,
                  Weak<IPlayer> player = {});
Records GenerateArmyCharacterData(std::span<const int32_t> charactersIDs, int32_t level, int32_t rank,
                                  int32_t ascensionLevel);
// The tiers are the definition's own when it says so, or when there are no odds to take them from.
Records GenerateArmyCharacterData(const CustomEnemyDefinition& enemyDefinition,
                                  const EnemySpawnProbabilities* defaultSpawnInfo);
Records GenerateArmyCharacterData(std::span<const CustomSinglePartyMemberDefinition> customPartyDefinition);
// Makes each record that of a fresh hero of the first level.
void SetDefaultCharactersData(std::span<const Ref<CharacterData>> charactersData);

// Small waves stand in the middle of their five positions.
int32_t CalculatePositionForWaves(int32_t wave, int32_t wavePosition, int32_t waveLength);
Army GeneratePartyForArmyByWaves(const ArmyByWaves& armyByWaves, Weak<IPlayer> player = {});

int32_t CalcArmyStrength(std::span<const Ref<Character>> characters);
// With the global statuses of `player`, who may be absent.
int32_t CalcArmyStrength(std::span<const Ref<CharacterData>> characterDatas, Weak<IPlayer> player);
// Whether the local party is the stronger.
bool PredictionForBattle(const BattleInfo& battleInfo);

// A cheer or a word of advice, with colour markup; empty when there is nothing to say.
std::string GetBattleFeedback(const BattleInfo& battleInfo);

}  // namespace AutoBattleSystem

}  // namespace velmora
