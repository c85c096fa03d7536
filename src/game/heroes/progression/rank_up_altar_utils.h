#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Character;
class FreeRankUpProvider;
class IAnalyticsManager;
class Player;

// The rank-up altar: orbs of the hero's kind bought with gold, and the hero's next rank once the orbs that it takes
// are there.
namespace RankUpAltarUtils {

// The hero stands at its rank's last level, below the last rank, and the player's orbs of its kind with
// `orbsOffered` more reach what its rank-up takes.
bool IsReadyToRankUp(const Player& player, const Character& hero, int32_t orbsOffered);
// The gold for `orbsOffered` orbs of the hero's kind.
int32_t OrbsGoldCost(const Character& hero, int32_t orbsOffered);
// The gold for `orbsOffered` orbs, with the rank's own price when they make the hero ready, unless the rank-up that
// `freeRankUp` holds back is free.
int32_t GoldCost(const Player& player, const Character& hero, int32_t orbsOffered,
                 const FreeRankUpProvider* freeRankUp);

struct RankUpResult {
  // The target as it was just before.
  Ref<Character> before;
  int32_t goldSpent = 0;
  bool rankedUp = false;
};

// The altar's upgrade: pays its gold, gives the player the orbs offered and, when they make the hero ready, spends the
// orbs that the rank-up takes and ranks the hero up (the free rank-up given with it); then takes the offered heroes and
// tells the side quests and analytics of a rank-up.
RankUpResult RankUp(Player& player, Character& target, const std::vector<Ref<Character>>& sacrifices,
                    int32_t orbsOffered, FreeRankUpProvider* freeRankUp, IAnalyticsManager* analytics);

}  // namespace RankUpAltarUtils
}  // namespace velmora
