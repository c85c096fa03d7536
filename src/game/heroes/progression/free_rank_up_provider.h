#pragma once

namespace velmora {

// Makes the next rank-up that completes at the rank-up altar free of its rank's gold price. A tutorial step sets it;
// it lasts until such a rank-up uses it or the game ends, and is not saved.
class FreeRankUpProvider {
 public:
  bool ShouldGiveFreeRankup() const { return shouldGiveFreeRankup; }
  void SetShouldGiveFreeRankup(bool value) { shouldGiveFreeRankup = value; }
  void OnGivenFreeRankup() { shouldGiveFreeRankup = false; }

 private:
  bool shouldGiveFreeRankup = false;
};

}  // namespace velmora
