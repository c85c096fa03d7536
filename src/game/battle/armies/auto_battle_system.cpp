/*
 * Builds trained heroes from ids and tiers, and compares armies by their power. Plain armies,
 * waves and custom parties all get their heroes from GenerateCharacterForArmy, which trains each
 * one before handing it over. The overloads that return records build the heroes in the same way
 * and then keep only their data. The strength functions work on heroes directly, or on temporary
 * heroes made from records.
 */
#include "game/battle/armies/auto_battle_system.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "game/battle/battle_info.h"
#include "game/campaigns/records/army_by_waves.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/heroes/character_lists.h"
#include "game/maps/overworld/custom_enemy_definition.h"
#include "game/maps/spawning/enemy_spawn_probabilities.h"
#include "game/player/player.h"

namespace velmora {

namespace AutoBattleSystem {
namespace {

// Points are spent before healing, so that the health is filled to what it is after the spending.
void Train(Character& hero) {
  hero.AutoSpendPoints();
  hero.FullHeal();
}

}  // namespace

Ref<Character> GenerateCharacterForArmy(int32_t charId, int32_t level, int32_t rank, int32_t ascensionLevel,
                                        Weak<IPlayer> player, int32_t position) {
  auto hero = MakeRef<Character>(MakeRef<CharacterData>(charId, level, rank, ascensionLevel), true, std::move(player));
  hero->SetPosition(position);
  hero->Data()->worldStatus = CharacterWorldStatus::Party;
  Train(*hero);
  return hero;
}

Army GenerateArmy(std::span<const int32_t> charactersIDs, int32_t level, int32_t rank, int32_t ascensionLevel,
                  Weak<IPlayer> player) {
  // One bad id refuses the whole army, so a caller never gets one with gaps in it.
  if (level <= 0 || Exists(charactersIDs, [](int32_t id) { return id < 1; })) {
    VortisanLogger::LogError("Trying to generate an army with invalid params");
    return {};
  }
  Army army;
  // The army's size before each addition is the next position, so heroes stand at 0, 1, 2 in the
  // order of their ids.
  for (const int32_t id : charactersIDs)
    army.push_back(GenerateCharacterForArmy(id, level, rank, ascensionLevel, player, Count(army)));
  return army;
}

Records GenerateArmyCharacterData(std::span<const int32_t> charactersIDs, int32_t level, int32_t rank,
                                  int32_t ascensionLevel) {
  // Only the level is checked here. A bad id is caught in GenerateArmy.
  if (level < 1) {
    VortisanLogger::LogError("Can not generate an army with level 0");
    return {};
  }
  return Character::ToCharacterData(GenerateArmy(charactersIDs, level, rank, ascensionLevel));
}

Records GenerateArmyCharacterData(const CustomEnemyDefinition& enemyDefinition,
                                  const EnemySpawnProbabilities* defaultSpawnInfo) {
  // Generic because the definition and the spawn odds are unrelated types that share the names of
  // their tier fields. The ids come from the definition in either case.
  const auto generateAt = [&](const auto& tiers) {
    return GenerateArmyCharacterData(enemyDefinition.characterIds, tiers.level, tiers.rank, tiers.ascensionLevel);
  };
  return enemyDefinition.customAttributes || !defaultSpawnInfo ? generateAt(enemyDefinition)
                                                               : generateAt(*defaultSpawnInfo);
}

Records GenerateArmyCharacterData(std::span<const CustomSinglePartyMemberDefinition> customPartyDefinition) {
  // Each member brings its own tiers, unlike the other overloads, where one set serves the whole
  // army. The hero is needed only until its record is taken.
  return Select(customPartyDefinition, [](const CustomSinglePartyMemberDefinition& member) {
    return GenerateCharacterForArmy(member.characterId, member.level, member.rank, member.ascensionLevel)->Data();
  });
}

void SetDefaultCharactersData(std::span<const Ref<CharacterData>> charactersData) {
  for (const Ref<CharacterData>& record : charactersData) {
    // The tiers are reset before the hero is built, so that it is made and trained as one of the
    // first level. It is built on the record itself and not on a copy, so what training changes in
    // its data stays there.
    record->level = 1;
    record->rank = 1;
    record->ascensionLevel = 0;
    Character hero(record, true);
    Train(hero);
  }
}

int32_t CalculatePositionForWaves(int32_t wave, int32_t wavePosition, int32_t waveLength) {
  // Waves and places count from 0, and each wave has a block of PARTY_MAX_SIZE positions. With
  // blocks of five, place 1 of wave 2 is 5 * 2 + 1 = 11, plus the shift for the wave's length.
  return wavePosition + Player::PARTY_MAX_SIZE * wave + GameConsts::Battle::StartPositionForWaveLength(waveLength);
}

Army GeneratePartyForArmyByWaves(const ArmyByWaves& armyByWaves, Weak<IPlayer> player) {
  Army army;
  for (int32_t index = 0; index < Count(armyByWaves.waves); ++index) {
    const CustomEnemyDefinition& wave = *armyByWaves.waves[index];
    for (int32_t place = 0; place < Count(wave.characterIds); ++place) {
      // The waves end up in one flat list, so the position is what tells them apart. It needs the
      // length of the hero's own wave, not that of the army.
      army.push_back(GenerateCharacterForArmy(wave.characterIds[place], wave.level, wave.rank, wave.ascensionLevel,
                                              player,
                                              CalculatePositionForWaves(index, place, Count(wave.characterIds))));
    }
  }
  return army;
}

int32_t CalcArmyStrength(std::span<const Ref<Character>> characters) { return GetPartyPower(characters); }

int32_t CalcArmyStrength(std::span<const Ref<CharacterData>> characterDatas, Weak<IPlayer> player) {
  // A hero fits its record's health to its own maximum, so it is given a copy.
  return Sum(characterDatas, [&](const Ref<CharacterData>& record) {
    return Character(MakeRef<CharacterData>(*record), false, player).Power();
  });
}

bool PredictionForBattle(const BattleInfo& battleInfo) {
  // The comparison is strict, so equal parties predict no win.
  return CalcArmyStrength(battleInfo.localPlayer->Party()) > CalcArmyStrength(battleInfo.enemyPlayer->Party());
}

}  // namespace AutoBattleSystem

}  // namespace velmora
