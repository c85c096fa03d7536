/*
 * Tracks where the player is, which places were visited, and which heroes can be bought as a
 * result. Setters for the location and the player's state store the new value first and raise
 * events only if it differs from the old one, so listeners already read the new value. Visits are
 * kept as lists in the save data, and the questions about them are searches of those lists.
 */
#include <algorithm>
#include <utility>

#include "core/collections/list_functions.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/consts/item_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/places/typed_overload_location.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/summons/tavern_type_extensions.h"

namespace velmora {

namespace {

int32_t WholeDaysSince(int64_t timestamp) { return (TimeProvider().Now() - LocalTimeFromTimestamp(timestamp)).Days(); }

}  // namespace

OverworldLocation Player::GetOverworldLocation() const { return data->overworldLocation; }

void Player::SetOverworldLocation(const OverworldLocation& location) {
  // Copied because the argument may refer to something that changes while the location is stored
  // or listeners run; both events must describe the same move.
  const OverworldLocation to = location;
  const OverworldLocation from = std::exchange(data->overworldLocation, to);
  // A step within one map raises only this event. Changing maps raises this one first and the map
  // event after it.
  if (from != to) onPlayerLocationChanged(from, to);
  if (from.mapID != to.mapID) onPlayerMapChanged(from, to);
}

void Player::SetEventLocation(const OverworldLocation& location) {
  const OverworldLocation from = std::exchange(data->currentEventLocation, location);
  // An event location has a single event, with no separate one for a change of map.
  if (from != location) onPlayerEventLocationChanged(from, location);
}

PlayerStates Player::PlayerState() const { return data->playerState; }

void Player::SetPlayerState(PlayerStates state) {
  // The exchange returns the old state, so setting the same state again tells nobody.
  if (std::exchange(data->playerState, state) != state) onPlayerStateChanged();
}

int32_t Player::DaysSinceSave() const { return WholeDaysSince(data->lastSaveTime); }

int32_t Player::DaysSinceWelcomeBackReward() const { return WholeDaysSince(data->lastWelcomeBackRewardTime); }

int32_t Player::DaysSinceStartedPlaying() const { return WholeDaysSince(data->playingStartTime); }

void Player::AddVisitedLocation(const OverworldLocation& location, OverworldObject structureType) {
  // A place is stored once per structure type, so visiting it again does not lengthen the list.
  if (HasVisitedObjectAtLocation(location, structureType)) return;
  data->visitedLocations.push_back(MakeRef<TypedOverloadLocation>(TypedOverloadLocation{location, structureType}));
}

bool Player::HasVisitedObjectAtLocation(const OverworldLocation& location, OverworldObject structureType) const {
  return std::ranges::any_of(data->visitedLocations, [&](const Ref<TypedOverloadLocation>& visit) {
    // Both must match: the same location with another structure type counts as not visited.
    return visit->location == location && visit->type == structureType;
  });
}

void Player::AddVisitedArena(ArenaTypes arenaType) { data->visitedArenas.push_back(arenaType); }

bool Player::HasVisitedArena(ArenaTypes arenaType) const { return Contains(data->visitedArenas, arenaType); }

void Player::AddVisitedTavern(TavernType type) {
  // Earlier visits are not checked here, so each call adds an entry and raises the event.
  data->visitedTaverns.push_back(type);
  onTavernFound();
}

bool Player::HasVisitedTavern(TavernType type) const { return Contains(data->visitedTaverns, type); }

bool Player::HasVisitedTavern(ChestFaction chestFaction) const {
  // Any visited tavern of the faction will do.
  return std::ranges::any_of(data->visitedTaverns,
                             [&](TavernType tavern) { return GetChestFaction(tavern) == chestFaction; });
}

// The first answer tells whether such a hero is already in the army, the second whether a tavern
// that sells it is open to the player.
std::pair<bool, bool> Player::CanPurchaseCharacter(const CharacterBaseData& baseData) const {
  const std::optional<OrbAreas> area = baseData.PrimaryOrbArea();
  // A kind without an orb area, or whose area has no selling tavern, makes the second answer
  // false.
  const std::optional<TavernType> tavern = area ? ToPurchasableTavernType(*area) : std::nullopt;
  return {HasCharacterInArmy(baseData.id),
          tavern && (*tavern == TavernType::RudodororTavern || HasVisitedTavern(*tavern))};
}

// Lists each kind once, in the order the heroes first appear: heroes of kinds 7, 7 and 9 give 7
// and 9 if both can be bought.
std::vector<int32_t> Player::GetCharacterIdsAvailableForPurchase() const {
  std::vector<int32_t> baseIds;
  for (const Ref<Character>& hero : allCharacters) {
    const int32_t baseId = hero->BaseId();
    if (!Contains(baseIds, baseId) && DataLoader::IsCharBaseIdAvailableForPurchase(baseId)) baseIds.push_back(baseId);
  }
  return baseIds;
}

}  // namespace velmora
