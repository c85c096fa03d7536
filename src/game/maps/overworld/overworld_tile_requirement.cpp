/*
 * Checks a tile's requirement against a party and its loot. IsMet picks the check by
 * requirementType: one looks for a hero, the other for an item, and None passes at once. Fields
 * hands the stored values to an archive.
 */
#include "game/maps/overworld/overworld_tile_requirement.h"

#include <algorithm>

#include "core/json/archive.h"
#include "game/heroes/character.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

bool OverworldTileRequirement::IsMet(const std::vector<Ref<Character>>& party,
                                     const std::vector<Ref<PlayerReward>>& loot) const {
  switch (requirementType) {
    case RequirementType::HeroInParty:
      return IsRequiredCharacterInParty(party);
    case RequirementType::RewardInBackpack:
      return IsRequiredItemInRewards(loot);
    case RequirementType::None:
      return true;
  }
  // Reached only when requirementType holds a value outside the enum; the requirement then stays
  // unmet.
  return false;
}

// Null entries in the party are skipped.
bool OverworldTileRequirement::IsRequiredCharacterInParty(const std::vector<Ref<Character>>& party) const {
  return std::ranges::any_of(party, [this](const auto& hero) { return hero && hero->BaseId() == requirementItemId; });
}

// Amounts are not added up: when 3 are required, rewards of 1 and 2 fail, and so does a single
// reward of 5. Entries must not be null.
bool OverworldTileRequirement::IsRequiredItemInRewards(const std::vector<Ref<PlayerReward>>& rewards) const {
  return std::ranges::any_of(rewards, [this](const auto& reward) {
    return reward->IsItem() && reward->itemId == requirementItemId && reward->amount == requirementItemAmount;
  });
}

void OverworldTileRequirement::Fields(Archive& a) {
  a("startingStateId", startingStateId);
  a("requirementType", requirementType);
  a("location", location);
  a("requirementItemId", requirementItemId);
  a("requirementItemAmount", requirementItemAmount);
  a("sideQuestStateIdToOpen", sideQuestStateIdToOpen);
  a("thingsToSayLocked", thingsToSayLocked);
  a("thingToSayUnlocked", thingToSayUnlocked);
  a("isSecretRequirement", isSecretRequirement);
}

}  // namespace velmora
