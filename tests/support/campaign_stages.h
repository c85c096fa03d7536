#pragma once

#include <cstdint>

#include "core/ownership/ref.h"

namespace velmora {

class IRewardDataContainer;
class Player;
class RandomArea;
struct CampaignMapHexData;
struct ExploreSceneInputDto;

// A campaign's stages as its map hands them out.
namespace CampaignStages {

// The area's campaign at its player's map level and this difficulty, its hex map laid out; the difficulty is chosen.
void OpenLevel(Player& player, RandomArea& area, int32_t difficulty, IRewardDataContainer& rewards);
// The map and the stage of that hex, as a tap on it generates them, under the stage's name; the party is for the caller
// to add.
Ref<ExploreSceneInputDto> Generate(const Ref<RandomArea>& area, const Ref<CampaignMapHexData>& hex, Player& player,
                                   IRewardDataContainer& rewards);

}  // namespace CampaignStages

}  // namespace velmora
