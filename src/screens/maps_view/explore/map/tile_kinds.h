#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/math/vector2.h"
#include "core/text/enum.h"
#include "game/maps/overworld/overworld_object.h"

namespace velmora {

class OverworldTile;
class Player;
struct PlayerReward;

// The marks that a tile's structure or people wear above them.
VELMORA_ENUM(TileHighlightType, RecoveryAvailable = 0, UpgradeAvailable = 1, Quest = 2, CharactersAvailable = 3,
             SomethingToSell = 4, BattleAvailable = 5);

// The picture of a mark; empty for the marks that no explore map shows.
std::string NotificationSprite(TileHighlightType type);

// A structure, or a ship that waits to be boarded.
namespace OverworldMapTileStructure {

// How large a kind of structure stands on its tile, and how far its picture is moved from the tile's middle, in tiles.
std::pair<float, Vector2> GetScaleAndOffsetForStructureType(OverworldObject structure);
// The Quest mark over a structure that has something to take or asks for something; none where the map says so.
std::optional<TileHighlightType> Notification(const OverworldTile& tile);

}  // namespace OverworldMapTileStructure

// The people met on a tile.
namespace OverworldMapTileParty {

// The first that applies: a quest not yet begun that they give, the merchant's wares, a hero to rescue, one who
// would join, or a demand of the tile. None without a player.
std::optional<TileHighlightType> Notification(const OverworldTile& tile, Player* localPlayer);

}  // namespace OverworldMapTileParty

// Treasure lying on a tile.
namespace OverworldMapTileCollectible {

inline constexpr int32_t BOTTLE_CONSUMABLE_ITEM_ID = 906;

// Treasure afloat rides on a raft: not a chest, not the message in a bottle, and not where a path crosses the water.
bool ShouldShowRaft(const OverworldTile& tile);
// Small piles and experience lie lower on their tile.
bool ShouldLowerRewardPosition(const PlayerReward& reward);
// How large the picture of a single reward lies on its tile, against the piles of gold drawn for a tile: orbs and
// artifacts a little smaller, chests, anvils and souls much smaller, energy smaller still than the rest.
float GetItemVisualScaleByRewardType(const PlayerReward& reward);

}  // namespace OverworldMapTileCollectible

}  // namespace velmora
