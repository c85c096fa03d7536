#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Archive;
struct SideQuestData;
struct SideQuestProgress;

// The quests of one week, month or season.
struct PlayerPeriodicData {
  std::vector<Ref<SideQuestData>> quests;
  std::vector<Ref<SideQuestProgress>> questsProgress;
  int32_t selectedCharactersForOrbs = 0;

  void Fields(Archive& a);
};

}  // namespace velmora
