#pragma once

namespace velmora {

class Player;
struct OverworldLocation;
struct PlayerReward;

// A structure reward is kept as a place visited, a tavern's also as a tavern visited, and a blacksmith joins the
// reserves; any other reward is nothing here. Stage completion and the inbox's rewards both keep them so.
void SaveSpecialRewardIfNeeded(Player& player, const PlayerReward& reward, const OverworldLocation& location);

}  // namespace velmora
