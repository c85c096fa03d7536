/*
 * Turns a party described for the developer tools into heroes ready to be placed. A definition can
 * be built from a spawn's enemy definition, which gives its single level, rank and ascension to
 * each id. GenerateCharactersForParty then follows partySource and reads just one of the two
 * lists; the other may be filled without effect.
 */
#include "game/battle/debug/balance_party_definition.h"

#include <stdexcept>

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/custom_enemy_definition.h"

namespace velmora {

void CustomBalanceCharacterDefinition::Fields(Archive& a) {
  a("characterId", characterId);
  a("level", level);
  a("rank", rank);
  a("ascensionLevel", ascensionLevel);
}

BalancePartyDefinition::BalancePartyDefinition(std::string partyName,
                                               const CustomEnemyDefinition& customEnemyDefinition)
    : partyName(std::move(partyName)) {
  for (const int32_t id : customEnemyDefinition.characterIds) {
    characterDefinitions.push_back({.characterId = id,
                                    .level = customEnemyDefinition.level,
                                    .rank = customEnemyDefinition.rank,
                                    .ascensionLevel = customEnemyDefinition.ascensionLevel});
  }
}

std::vector<Ref<Character>> BalancePartyDefinition::GenerateCharactersForParty() const {
  std::vector<Ref<Character>> heroes;
  switch (partySource) {
    case BalancePartyDefinitionSource::FromSaveFile:
      for (const Ref<CharacterData>& saved : specificCharacterDatas) {
        // This writes to the saved record itself, although the method is const; the hero is then
        // made from a deep copy, so later changes to the hero do not reach the record.
        saved->worldStatus = CharacterWorldStatus::Party;
        heroes.push_back(MakeRef<Character>(DeepCopy(saved), true));
      }
      break;
    case BalancePartyDefinitionSource::FromCharacterDefinition:
      for (const CustomBalanceCharacterDefinition& definition : characterDefinitions) {
        // Each definition has its own tiers, while GenerateArmy takes one set for a whole list, so
        // it is called with a single id at a time.
        const int32_t ids[] = {definition.characterId};
        const auto army =
            AutoBattleSystem::GenerateArmy(ids, definition.level, definition.rank, definition.ascensionLevel);
        // A definition that yields no hero is skipped.
        if (!army.empty()) heroes.push_back(MakeRef<Character>(DeepCopy(army.front()->Data()), true));
      }
      break;
    default:
      VortisanLogger::LogReportedError("Unknown party definition type");
      throw std::out_of_range("partySource");
  }
  // Positions count the heroes actually made: if the second of three definitions yields none, the
  // other two stand at 0 and 1.
  for (size_t index = 0; index < heroes.size(); ++index) {
    heroes[index]->SetStatus(CharacterWorldStatus::Party);
    heroes[index]->SetPosition(static_cast<int32_t>(index));
  }
  return heroes;
}

void BalancePartyDefinition::Fields(Archive& a) {
  a("partyName", partyName);
  a("partySource", partySource);
  a("characterDefinitions", characterDefinitions);
  a("specificCharacterDatas", specificCharacterDatas);
}

void EditorBalanceParties::Fields(Archive& a) { a("balanceParties", balanceParties); }

}  // namespace velmora
