#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Archive;
struct PlayerReward;

struct OfferCharacterSettings {
  int32_t xOffset = 0;
  int32_t yOffset = 0;
  int32_t scaleFactor = 0;  // 0 keeps the panel's own scale

  bool operator==(const OfferCharacterSettings&) const = default;

  void Fields(Archive& a);
};

// How an offer's panel looks.
struct OfferLayoutDto {
  std::string type;
  int32_t characterId = 0;
  OfferCharacterSettings characterSettings;
  std::string text;
  std::vector<Ref<PlayerReward>> item;  // the featured item
  std::string background;
  std::string animatedBackground;

  void Fields(Archive& a);
};

}  // namespace velmora
