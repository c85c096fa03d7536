#pragma once

#include "core/ownership/tracked.h"

namespace velmora {

// Whether the next rank-up that completes is free of its rank price; a tutorial step sets it.
class FreeRankUpProvider : public Tracked {
 public:
  bool ShouldGiveFreeRankup() const { return shouldGiveFreeRankup; }
  void SetShouldGiveFreeRankup(bool value) { shouldGiveFreeRankup = value; }
  void OnGivenFreeRankup() { shouldGiveFreeRankup = false; }

 private:
  bool shouldGiveFreeRankup = false;
};

}  // namespace velmora
