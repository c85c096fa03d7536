#pragma once

#include <vector>
#include "core/di/inject.h"
#include "game/arena/challenges/i_completed_challenges_state_provider.h"

namespace velmora {

class ILocalPlayerProvider;

// Reads the save on every query, so it has nothing to forget when the local player is replaced.
class CompletedChallengesStateProvider : public ICompletedChallengesStateProvider {
 public:
  static int32_t BaseIdWithTier(int32_t tier, int32_t baseId);

  bool IsCompleted(int32_t challengeId) const override;
  void LogChallengeCompletion(int32_t challengeId, ChallengeType type) override;
  int32_t CompletedCount() const override;
  bool DidUnlockChallengeTier(int32_t tier) const override;
  int32_t GetCompletedChallengesForTier(int32_t tier) const override;

 private:
  std::vector<int32_t>& CompletedIds() const;

  Inject<ILocalPlayerProvider> localPlayerProvider;
};

}  // namespace velmora
