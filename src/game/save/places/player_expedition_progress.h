/*
 * Holds the progress of one expedition, told apart by its id; a new record starts with everything
 * else at 0.
 */
#pragma once

#include <cstdint>

namespace velmora {

class Archive;

struct PlayerExpeditionProgress {
  int32_t expeditionId = 0;
  int32_t exploreProgress = 0;
  int32_t exploreLevel = 0;
  int64_t lastUpdateTime = 0;

  PlayerExpeditionProgress() = default;
  explicit PlayerExpeditionProgress(int32_t expeditionId) : expeditionId(expeditionId) {}

  void Fields(Archive& a);
};

}  // namespace velmora
