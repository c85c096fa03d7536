#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class Archive;

// The picture of an activity on event panels and announcements.
struct SpriteForQuestId {
  struct Padding {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;

    void Fields(Archive& a);
  };

  int32_t questId = 0;
  std::string sprite;
  Padding paddingAdjustment;

  void Fields(Archive& a);
};

struct SpriteForQuestIdAsset {
  std::vector<SpriteForQuestId> spriteForQuestIds;

  void Fields(Archive& a);
};

}  // namespace velmora
