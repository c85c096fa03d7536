#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

class Character;
class Expedition;
class Mine;
class Player;
struct OverworldLocation;
enum class CharacterWorldStatus : int32_t;

// The works that the army's heroes are put to, as the army screen's tabs offer them: which mines a tab of mines shows,
// who works where, and the yield of the expeditions explored to their end.
namespace ArmyWorks {

// A mine that is lost or not reached yet has no guards to set.
bool IsShownMine(const Mine& mine);
// Whether a tab of those maps shows what lies on the map; a tab that names no map shows every map.
bool IsOnMaps(const std::vector<int32_t>& maps, int32_t mapId);
// Whether a tab of mines on those maps has any mine to show.
bool HasShownMine(const Player& player, const std::vector<int32_t>& maps);
// The mines shown on the maps of a tab, in the order of the known mines; a mine elsewhere comes first, and the
// player's own order of the mines breaks ties. Guards on those maps of a mine that is lost or gone go back to the
// reserves, but those of an online mine still waiting for its news keep their places, and that mine is shown.
std::vector<Ref<Mine>> ShownMines(Player& player, const std::vector<int32_t>& maps);
// Whether the hero does that work: a mine's guards and an expedition's explorers at that place alone.
bool WorksAt(const Character& hero, CharacterWorldStatus status, const OverworldLocation& location);

// What collecting the expeditions explored to their end gave.
struct CollectedExpeditions {
  std::vector<Ref<Expedition>> collected;
  // Merged: one reward of each kind.
  PlayerRewards rewards;
};
// Collects every expedition of those given that is explored to its end, crediting the time gone by first; the
// player's quests count them when they gave anything.
CollectedExpeditions CollectFinishedExpeditions(Player& player, const std::vector<Ref<Expedition>>& expeditions);

}  // namespace ArmyWorks
}  // namespace velmora
