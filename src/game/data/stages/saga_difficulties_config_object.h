#pragma once

#include "game/data/tables/per_enum_data.h"
#include "game/progress/story/saga_difficulty_config.h"

namespace velmora {

class Archive;

// How each story difficulty plays and looks.
struct SagaDifficultiesConfigObject {
  PerDifficultyData<SagaDifficultyEconomyConfig> economy;
  PerDifficultyData<SagaDifficultyUIConfig> ui;

  void Fields(Archive& a);
};

}  // namespace velmora
