#pragma once

#include <cstdint>
#include <iosfwd>
#include <limits>
#include <string>
#include <vector>

#include "game/arena/dedovo/session_init_model.h"

namespace velmora {

// A score change split into one step for each tier that it crosses, for the animation of an attack's outcome.
class VamScoreChangeViewModel {
 public:
  static constexpr int32_t NO_UPPER_BOUND = std::numeric_limits<int32_t>::max();

  struct TierScoreChange {
    TierType tier = TierType::Bronze1;
    int32_t minScore = 0;
    // The next tier's lower bound, or `NO_UPPER_BOUND` for the top tier.
    int32_t maxScore = 0;
    int32_t startScore = 0;
    int32_t endScore = 0;

    int32_t ScoreDelta() const { return endScore - startScore; }
    bool IsScoreChangePositive() const { return ScoreDelta() >= 0; }
    bool operator==(const TierScoreChange&) const = default;
    // For logs and test reports.
    std::string ToString() const;
    friend void PrintTo(const TierScoreChange& change, std::ostream* out);
  };

  // `currentScore` is the score before the change.
  VamScoreChangeViewModel(const std::vector<TierModel>& tiers, int32_t currentScore, int32_t scoreDelta);

  const std::vector<TierScoreChange>& ScoreChanges() const { return scoreChanges; }
  int32_t ScoreDeltaSum() const { return scoreDeltaSum; }

 private:
  std::vector<TierScoreChange> scoreChanges;
  int32_t scoreDeltaSum = 0;
};

}  // namespace velmora
