#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Archive;
struct CustomEnemyDefinition;

// The enemy army of one level of a timed trial.
struct ArmyByWaves {
  std::vector<Ref<CustomEnemyDefinition>> waves;
  int32_t mainWave = 0;  // an index into `waves`

  void Fields(Archive& a);
};

}  // namespace velmora
