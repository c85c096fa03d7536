#include "game/maps/explore/party_places.h"

#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/player.h"

namespace velmora::PartyPlaces {

void Board(Player& player, OverworldMap& map, OverworldTile& tile) {
  player.BoardVehicle(map, tile.DynamicData()->vehicleData);
  player.SetOverworldLocation(tile.Location());
}

void Disembark(Player& player, OverworldMap& map, OverworldTile& tile) {
  player.DisembarkVehicle(map, player.GetOverworldVehicle(), player.GetOverworldLocation());
  player.SetOverworldLocation(tile.Location());
}

}  // namespace velmora::PartyPlaces
