/*
 * Tracks the vehicle a player rides in two places: a saved record in the player's data and a live
 * object on the map. Boarding takes the vehicle off its tile and sets both, while disembarking
 * clears the live object and updates or drops the record.
 */
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_map_data.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/overworld/overworld_vehicle.h"
#include "game/player/player.h"
#include "game/save/places/player_vehicle_data.h"
#include "game/save/player_data.h"

namespace velmora {

Ref<PlayerVehicleData> Player::VehicleData() const { return data->vehicleData; }

void Player::SetOverworldVehicle(Ref<OverworldVehicle> vehicle) {
  // A null vehicle clears only the live object and leaves the saved record as it was.
  if (vehicle)
    data->vehicleData = MakeRef<PlayerVehicleData>(vehicle->vehicleNumber, vehicle->vehicleData->currentLocation);
  overworldVehicle = std::move(vehicle);
}

OverworldVehicleType Player::VehicleType() const {
  return overworldVehicle ? overworldVehicle->vehicleData->type : OverworldVehicleType::None;
}

bool Player::ShouldStartOnVehicle() const {
  return data->vehicleData && data->vehicleData->isOn && data->vehicleData->number > 0;
}

// The saved record can say the player is riding before the live vehicle exists, so both are
// required here.
bool Player::IsOnVehicle() const { return ShouldStartOnVehicle() && overworldVehicle; }

void Player::BoardVehicle(OverworldMap& map, int32_t vehicleNumber) {
  if (!map.MapData()) return;
  const auto& vehicles = map.MapData()->vehicles;
  // Vehicle numbers start at 1, so number 1 is index 0. Numbers outside the list are ignored.
  if (vehicleNumber >= 1 && vehicleNumber <= std::ssize(vehicles)) BoardVehicle(map, vehicles[vehicleNumber - 1]);
}

void Player::BoardVehicle(OverworldMap& map, const Ref<OverworldVehicleData>& vehicleData) {
  const Ref<OverworldTile> tile = vehicleData ? map.TryGetTile(vehicleData->currentLocation) : nullptr;
  if (!tile) return;
  SetOverworldVehicle(MakeRef<OverworldVehicle>(map, vehicleData));
  // The vehicle now travels with the player, so its tile must no longer hold it.
  tile->SetVehicle({});
}

void Player::DisembarkVehicle(const OverworldLocation& location) {
  // The zero location forgets the vehicle altogether; any other keeps the record as parked there.
  if (location.IsZero()) {
    data->vehicleData.Reset();
  } else if (data->vehicleData) {
    data->vehicleData->isOn = false;
    data->vehicleData->location = location;
  }
  overworldVehicle.Reset();
}

void Player::DisembarkVehicle(OverworldMap& map, Ref<OverworldVehicle> vehicle,
                              const OverworldLocation& disembarkLocation) {
  // The vehicle is taken by value, so it outlives this call even when the player held the other
  // reference to it.
  DisembarkVehicle(disembarkLocation);
  vehicle->vehicleData->currentLocation = disembarkLocation;
  if (const Ref<OverworldTile> tile = map.TryGetTile(disembarkLocation)) tile->SetVehicle(vehicle->vehicleData);
}

}  // namespace velmora
