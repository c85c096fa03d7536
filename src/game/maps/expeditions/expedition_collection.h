#pragma once

#include "game/rewards/records/player_reward.h"

namespace velmora {

class Expedition;
class IPlayerViewingContextManager;
class Player;
struct OverworldLocation;

namespace ExpeditionCollection {

// Collects one expedition's yield, as its building in the kingdom does: the yield is worked out with the heroes as
// they stand at the expedition, the end is foretold afresh, and the player's quests count it when it gave anything.
// Gives the rewards merged, one of each kind, for the caller to present; none when there was nothing to collect.
PlayerRewards Collect(Player& player, Expedition& expedition, const OverworldLocation& location,
                      IPlayerViewingContextManager& contexts);

}  // namespace ExpeditionCollection
}  // namespace velmora
