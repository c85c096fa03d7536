#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class Archive;
class Character;
struct PlayerReward;

VELMORA_ENUM(TileRequirementType, HeroInParty = 0, RewardInBackpack = 1, None = 2);

// Closes a tile until the party brings a certain hero or item.
struct OverworldTileRequirement {
  using RequirementType = TileRequirementType;

  // The stage state from which it applies.
  std::string startingStateId;
  RequirementType requirementType = RequirementType::HeroInParty;
  OverworldLocation location;
  // The hero's base id or the item's id; 0 requires nothing.
  int32_t requirementItemId = 0;
  int32_t requirementItemAmount = 0;
  std::string sideQuestStateIdToOpen;
  std::vector<std::string> thingsToSayLocked;
  std::string thingToSayUnlocked;
  bool isSecretRequirement = false;

  OverworldTileRequirement() = default;
  explicit OverworldTileRequirement(OverworldLocation location) : location(location) {}

  // `loot` is what the party has collected in this run.
  bool IsMet(const std::vector<Ref<Character>>& party, const std::vector<Ref<PlayerReward>>& loot) const;
  bool IsRequiredCharacterInParty(const std::vector<Ref<Character>>& party) const;
  // One reward must have exactly the required amount.
  bool IsRequiredItemInRewards(const std::vector<Ref<PlayerReward>>& rewards) const;

  void Fields(Archive& a);
};

}  // namespace velmora
