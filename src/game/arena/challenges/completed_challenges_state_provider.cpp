/*
 * Answers come from one flat list of ids in the local player's save, which `CompletedIds` hands
 * out by reference, so a logged win lands in the save's own list. Tiers share that list because
 * each shifts the base id by a fixed jump.
 */
#include "game/arena/challenges/completed_challenges_state_provider.h"

#include "core/collections/list_functions.h"
#include "game/arena/challenges/arena_challenge.h"
#include "game/data/consts/quest_consts.h"
#include "game/data/data_loader.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

int32_t CompletedChallengesStateProvider::BaseIdWithTier(int32_t tier, int32_t baseId) {
  // Base id 12 at tier 2 gives 20012. Base ids must differ by something other than a multiple of
  // the jump, or two challenges would share an id.
  return baseId + tier * ArenaChallenge::CHALLENGE_ID_JUMPS;
}

bool CompletedChallengesStateProvider::IsCompleted(int32_t challengeId) const {
  return Contains(CompletedIds(), challengeId);
}

void CompletedChallengesStateProvider::LogChallengeCompletion(int32_t challengeId, ChallengeType type) {
  if (type == ChallengeType::Seasonal)
    ++localPlayerProvider->LocalPlayer()->Data().seasonalChallengesData.completedSeasonalChallengesCount;
  // Appended without a look for an earlier win, so a repeated one leaves a duplicate.
  CompletedIds().push_back(challengeId);
}

// Ids 5, 5 and 10005 count as 2.
int32_t CompletedChallengesStateProvider::CompletedCount() const { return Count(Distinct(CompletedIds())); }

bool CompletedChallengesStateProvider::DidUnlockChallengeTier(int32_t tier) const {
  namespace Consts = GameConsts::Quests::Challenges;
  // The lowest tier has none below it to win, so it opens by the number of heroes owned instead.
  if (tier == ArenaChallenge::MIN_CHALLENGE_TIER)
    return Count(localPlayerProvider->LocalPlayer()->AllCharacters()) >= Consts::Tier1::REQUIRED_HEROES_AMOUNT;
  return GetCompletedChallengesForTier(tier - 1) >= Consts::CHALLENGES_TO_UNLOCK_TIER;
}

int32_t CompletedChallengesStateProvider::GetCompletedChallengesForTier(int32_t tier) const {
  if (tier < ArenaChallenge::MIN_CHALLENGE_TIER || tier > ArenaChallenge::MAX_CHALLENGE_TIER) return 0;
  return Count(DataLoader::GetArenaChallengesData().allChallenges, [&](const Ref<ArenaChallengeData>& challenge) {
    return IsCompleted(BaseIdWithTier(tier, challenge->baseChallengeId));
  });
}

std::vector<int32_t>& CompletedChallengesStateProvider::CompletedIds() const {
  return localPlayerProvider->LocalPlayer()->SavedData()->completedChallengeIds;
}

}  // namespace velmora
