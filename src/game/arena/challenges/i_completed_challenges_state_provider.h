#pragma once

#include <cstdint>

namespace velmora {

enum class ChallengeType : int32_t;

// Which challenges the local player has won. Each tier of a challenge has an id of its own.
class ICompletedChallengesStateProvider {
 public:
  virtual ~ICompletedChallengesStateProvider() = default;

  virtual bool IsCompleted(int32_t challengeId) const = 0;
  // Requests no save.
  virtual void LogChallengeCompletion(int32_t challengeId, ChallengeType type) = 0;
  virtual int32_t CompletedCount() const = 0;
  virtual bool DidUnlockChallengeTier(int32_t tier) const = 0;
  // Standard challenges only.
  virtual int32_t GetCompletedChallengesForTier(int32_t tier) const = 0;
};

}  // namespace velmora
