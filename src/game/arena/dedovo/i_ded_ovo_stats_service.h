#pragma once

#include <cstdint>
#include <vector>

#include "core/async/task.h"
#include "core/ownership/event.h"
#include "core/text/enum.h"
#include "core/time/date_time.h"
#include "game/arena/dedovo/session_init_model.h"

namespace velmora {

VELMORA_ENUM(UpdateStatsError, ServerError = 0, UpdatedClientRequired = 1, NoEvents = 2, LocalPlayerIdNull = 3);

// On the project's bus, whenever the score is set.
struct DedOvoScoreChangedSignal {
  int32_t newScore = 0;
};

// The cycles of the attack-and-defence arena, and the player's score in them.
class IDedOvoStatsService {
 public:
  using UpdateStatsError = velmora::UpdateStatsError;

  virtual ~IDedOvoStatsService() = default;

  // Those of the cycle that is running or comes next; empty when there is none.
  virtual std::vector<TierModel> Tiers() const = 0;
  virtual int32_t Score() const = 0;
  virtual void SetScore(int32_t newScore) = 0;
  virtual bool IsCycleInProgress() const = 0;
  // The server answered the last update that ended: what is known of the cycles is its word, not an older one's.
  virtual bool DidServerAnswerLastUpdate() const = 0;
  // Refreshes the score, or opens a session once every known cycle has ended, and announces the cycles anew.
  // Overlapping updates share one call. A failure is told by `OnServerError`.
  virtual Task<> UpdateStatsFromBackend() = 0;

  Event<bool /*isNewSinceLastSession*/, DateTime /*endDate*/> OnCycleInProgress;
  Event<> OnCycleEnded;
  Event<DateTime /*startDate*/> OnCycleWillStart;
  Event<UpdateStatsError, int32_t /*backendCode*/> OnServerError;
};

}  // namespace velmora
