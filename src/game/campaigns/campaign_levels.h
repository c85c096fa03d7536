#pragma once

#include <vector>

namespace velmora {

class DateTime;
class IRewardDataContainer;
class Player;
class RandomArea;
struct CampaignDifficultyScales;

// The map levels of an area's campaign, one after another: the first pick of a difficulty opens level 1, and each
// level done that is not the last opens the next.
namespace CampaignLevels {

// The area's campaign is made anew at its map level and its selected difficulty, brought within the scales. Nothing
// changes for an area without a campaign, which is reported, nor without scales.
void InitWithDifficulty(RandomArea& area, const std::vector<CampaignDifficultyScales>& scales);

// The campaign goes on to its next map level, neither complete nor with that level's reward taken, is made anew at
// its difficulty, and the player's map of it is laid out. False, with nothing changed, for an area without a campaign,
// which is reported. The caller requests the save.
bool Advance(RandomArea& area, const std::vector<CampaignDifficultyScales>& scales, const DateTime& now, Player* player,
             IRewardDataContainer& rewards);

}  // namespace CampaignLevels

}  // namespace velmora
