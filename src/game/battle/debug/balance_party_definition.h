#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"

namespace velmora {

class Archive;
class Character;
struct CharacterData;
struct CustomEnemyDefinition;

VELMORA_ENUM(BalancePartyDefinitionSource, FromCharacterDefinition = 0, FromSaveFile = 1);

struct CustomBalanceCharacterDefinition {
  int32_t characterId = 0;
  int32_t level = 1;
  int32_t rank = 1;
  int32_t ascensionLevel = 0;

  void Fields(Archive& a);
};

// A party to try battles and stages with: heroes made from their ids and tiers, or heroes taken from a save.
struct BalancePartyDefinition {
  using BalancePartyDefinitionSource = velmora::BalancePartyDefinitionSource;

  std::string partyName;
  BalancePartyDefinitionSource partySource = BalancePartyDefinitionSource::FromCharacterDefinition;
  std::vector<CustomBalanceCharacterDefinition> characterDefinitions;
  std::vector<Ref<CharacterData>> specificCharacterDatas;

  BalancePartyDefinition() = default;
  // The heroes of a spawn's party, each at the party's tiers.
  BalancePartyDefinition(std::string partyName, const CustomEnemyDefinition& customEnemyDefinition);

  // In the party, each at its place in the list. A source of no known kind is reported, and throws
  // std::out_of_range.
  std::vector<Ref<Character>> GenerateCharactersForParty() const;

  void Fields(Archive& a);
};

// The parties that the developer tools offer: the asset "data/editor/balance_parties".
struct EditorBalanceParties {
  static constexpr char ASSET[] = "data/editor/balance_parties";

  std::vector<BalancePartyDefinition> balanceParties;

  void Fields(Archive& a);
};

}  // namespace velmora
