/*
 * Binds the vehicle's number, on flag and location to their archive keys.
 */
#include "game/save/places/player_vehicle_data.h"

#include "core/json/archive.h"

namespace velmora {

void PlayerVehicleData::Fields(Archive& a) {
  a("number", number);
  a("isOn", isOn);
  a("location", location);
}

}  // namespace velmora
