/*
 * Moves the player and the vehicle it is aboard together over the map, and works out how far the
 * party sees. The functions keep no state of their own: all of it lives in the Player and the
 * OverworldMap they are given.
 */
#include "game/maps/explore/party_places.h"

#include <algorithm>
#include <cmath>

#include "game/battle/effects/stat_modifier.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/player.h"
#include "game/save/places/player_vehicle_data.h"

namespace velmora::PartyPlaces {

void BoardAtStart(Player& player, OverworldMap& map, const OverworldLocation& start) {
  // A map without data has no vehicles to look through, so the party stays on foot.
  if (!map.MapData()) return;
  const auto& vehicles = map.MapData()->vehicles;
  const auto moored = std::ranges::find(vehicles, start, [](const auto& vehicle) { return vehicle->spawnLocation; });
  // Vehicles are numbered from 1 in the order of the map's list: a match at index 2 boards vehicle
  // 3.
  if (moored != vehicles.end()) player.BoardVehicle(map, static_cast<int32_t>(moored - vehicles.begin()) + 1);
}

void Board(Player& player, OverworldMap& map, OverworldTile& tile) {
  player.BoardVehicle(map, tile.DynamicData()->vehicleData);
  player.SetOverworldLocation(tile.Location());
}

void Disembark(Player& player, OverworldMap& map, OverworldTile& tile) {
  // Must come before the player is moved, because the player's location at this point is where the
  // vehicle is left.
  player.DisembarkVehicle(map, player.GetOverworldVehicle(), player.GetOverworldLocation());
  player.SetOverworldLocation(tile.Location());
}

OverworldLocation SetOut(Player& player) {
  const OverworldLocation start = player.GetOverworldLocation();
  player.SetEventLocation(OverworldLocation::Zero);
  return start;
}

bool Arrive(Player& player, const OverworldLocation& location) {
  player.SetOverworldLocation(location);
  // Boarding and landing are the tiles' own events; aboard, the ship goes where the party goes.
  const bool isAboard = player.IsOnVehicle();
  // The vehicle's data is touched only while aboard; on foot there may be none to follow.
  if (isAboard) player.VehicleData()->location = location;
  return isAboard;
}

int32_t RevealRange(const Player& player) {
  const auto effect = player.GetBestActiveOverworldEffect(StatModifierTypes::OverworldViewRange);
  if (!effect) return DEFAULT_REVEAL_RANGE;
  // Rounds up, so a modified range of 6.25 tiles reveals 7.
  return static_cast<int32_t>(std::ceil(effect->GetModifiedValue(static_cast<float>(DEFAULT_REVEAL_RANGE), false)));
}

void Reveal(OverworldMap& map, const Player& player, const OverworldLocation& location) {
  if (!map.IsFullyVisibleToPlayer()) map.UpdateDiscoverableTiles(location, RevealRange(player));
}

}  // namespace velmora::PartyPlaces
