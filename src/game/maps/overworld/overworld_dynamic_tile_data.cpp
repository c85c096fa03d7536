/*
 * Answers questions about the changing content of a tile, copies and compares it, and lists its
 * fields for the archive. The queries read the members afresh on each call, so no cached flag has
 * to be updated when characters, reward or vehicle change.
 */
#include "game/maps/overworld/overworld_dynamic_tile_data.h"

#include <algorithm>

#include "core/collections/ref_lists.h"
#include "core/json/archive.h"
#include "game/data/enums/character_intent.h"
#include "game/data/heroes/character_data.h"
#include "game/maps/overworld/overworld_tile_requirement.h"
#include "game/maps/overworld/overworld_vehicle_data.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void OverworldTileItem::Fields(Archive& a) {
  a(Keys::ITEM_ID, itemId);
  a(Keys::AMOUNT, amount);
  a(Keys::END_TIME, endTime);
  a(Keys::ACTIVATED_USER, activatedUser);
}

void OverworldDynamicTileEffectData::Fields(Archive& a) {
  a("effectId", effectId);
  a("startType", startType);
}

Ref<OverworldDynamicTileData> OverworldDynamicTileData::Copy() const {
  // Copying the struct leaves both objects pointing to the same reward, characters, items, vehicle
  // and requirement, so each of these is replaced below. A new Ref member needs the same step.
  const auto copy = MakeRef<OverworldDynamicTileData>(*this);
  copy->reward = CopyOf(reward);
  copy->characters = CopiesOf(characters);
  copy->items = CopiesOf(items);
  copy->vehicleData = CopyOf(vehicleData);
  // A requirement with item id 0 counts as none, and the copy gets null in its place.
  copy->requirement = HasTileRequirements() ? CopyOf(requirement) : nullptr;
  // With the times reset and the reward, vehicle and items duplicated, a copy usually fails Equals
  // against its source.
  copy->lastCollected = 0;
  copy->lastOnlineUpdate = 0;
  copy->scriptedBattle.clear();
  copy->effectsData.clear();
  return copy;
}

std::string OverworldDynamicTileData::GetSomethingToSay(int32_t index, const std::vector<std::string>& lines) {
  return lines.empty() ? std::string() : lines[static_cast<size_t>(index) % lines.size()];
}

bool OverworldDynamicTileData::HasDynamicData() const {
  // Items, vehicle, requirement, battle rules and effects are not asked about, so a tile with
  // nothing but those gives false. Spoken lines count only if the first one has text.
  return !ownerId.empty() || contentLevel >= 1 || (reward && reward->amount > 0) || HasCharacters() || OffersQuests() ||
         !GetSomethingToSay(0).empty();
}

bool OverworldDynamicTileData::HasEnemies() const {
  // HasCharacters is tested first because front() on an empty vector is undefined.
  return HasCharacters() && characters.front()->intent == CharacterIntent::Fight;
}

bool OverworldDynamicTileData::HasRescues() const {
  // Looks at every character, unlike HasEnemies, so a hero to rescue who stands behind a fighter
  // makes both true.
  return std::ranges::any_of(characters, [](const auto& hero) { return hero->intent == CharacterIntent::Rescue; });
}

// A spawn location on map 0, the default, marks a vehicle that is not set.
bool OverworldDynamicTileData::HasVehicles() const { return vehicleData && vehicleData->spawnLocation.mapID != 0; }

bool OverworldDynamicTileData::HasTileRequirements() const {
  return requirement && requirement->requirementItemId != 0;
}

Ref<OverworldTileItem> OverworldDynamicTileData::GetTileItem(int32_t itemId) const {
  return FindRef(items, [itemId](const auto& item) { return item.itemId == itemId; });
}

bool OverworldDynamicTileData::AreSameBattleRules(const std::vector<BattleRule>& a, const std::vector<BattleRule>& b) {
  // Repeated rules count: a list with one rule twice does not match a list that has it once.
  return std::ranges::is_permutation(a, b);
}

bool OverworldDynamicTileData::Equals(const OverworldDynamicTileData& other) const {
  // The scripted battle, the requirement and the effects take no part. Characters are compared by
  // content and in order, so the same party in another order is not equal.
  return ownerId == other.ownerId && location == other.location && battleMapConfig == other.battleMapConfig &&
         environmentEffectsConfig == other.environmentEffectsConfig && contentLevel == other.contentLevel &&
         contentRarity == other.contentRarity && lastCollected == other.lastCollected &&
         lastOnlineUpdate == other.lastOnlineUpdate && charactersAnimation == other.charactersAnimation &&
         charactersLookLeft == other.charactersLookLeft && vehicleData == other.vehicleData &&
         availableQuests == other.availableQuests &&
         std::ranges::equal(characters, other.characters, [](const auto& a, const auto& b) { return a->Equals(*b); }) &&
         thingsToSay == other.thingsToSay && items == other.items &&
         AreSameBattleRules(battleRules, other.battleRules) && reward == other.reward;
}

void OverworldDynamicTileData::Fields(Archive& a) {
  // All data members are listed, even those that Copy empties; a new member is stored only if it
  // gets a line here.
  a("location", location);
  a("reward", reward);
  a(Keys::CHARACTERS, characters);
  a("charactersAnimation", charactersAnimation);
  a("charactersLookLeft", charactersLookLeft);
  a(Keys::ITEMS, items);
  a(Keys::CONTENT_LEVEL, contentLevel);
  a("contentRarity", contentRarity);
  a("thingsToSay", thingsToSay);
  a("vehicleData", vehicleData);
  a("availableQuests", availableQuests);
  a(Keys::OWNER_ID, ownerId);
  a(Keys::LAST_COLLECTED, lastCollected);
  a(Keys::LAST_ONLINE_UPDATE, lastOnlineUpdate);
  a("battleRules", battleRules);
  a("battleMapConfig", battleMapConfig);
  a("scriptedBattle", scriptedBattle);
  a("environmentEffectsConfig", environmentEffectsConfig);
  a("requirement", requirement);
  a("effectsData", effectsData);
}

}  // namespace velmora
