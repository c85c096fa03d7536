#pragma once

#include "core/ownership/ref.h"

namespace velmora {

class IPlayerSummonManager;
class Player;
struct FeaturedHeroEventData;
struct FeaturedHeroEventDto;
struct SummonInstanceData;

// Chooses the hero that an event features for one player.
namespace FeaturedHeroLogic {

// Fills `state` with a table of its own in which the featured hero comes first and weighs more. A hero that the state
// already features stays for as long as the table has it. False, with an error logged, when no hero can be featured.
bool RegenerateEventForSummon(const SummonInstanceData& summon, FeaturedHeroEventData& state,
                              const Ref<FeaturedHeroEventDto>& dto, const Player& player,
                              const IPlayerSummonManager& summonManager);

}  // namespace FeaturedHeroLogic

}  // namespace velmora
