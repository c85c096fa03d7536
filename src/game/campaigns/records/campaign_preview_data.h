#pragma once

#include <string>

#include "core/math/color.h"
#include "core/ownership/ref.h"

namespace velmora {

class RandomArea;

// What the campaign screen shows of one area.
struct CampaignPreviewData {
  bool isLocked = false;
  Ref<RandomArea> area;
  std::string titleIcon;
  bool displayBanner = false;
  std::string descriptionText;
  std::string startText;
  Color areaColor;
};

}  // namespace velmora
