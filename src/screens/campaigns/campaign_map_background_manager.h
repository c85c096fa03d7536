#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/view.h"

namespace velmora {

// The pictures behind a campaign's map, one set per area, and the height of the ground under the hexes.
class CampaignMapBackgroundManager : public Component {
 public:
  struct BackgroundData {
    int32_t mapId = 0;
    std::string contentSprite, leftSprite, rightSprite, centerSprite, staticBackgroundSprite;
  };

  void Bind(Binder& b) override;
  void Init(int32_t mapId);
  const BackgroundData* SelectData(int32_t mapId) const;
  // The ground grows with the map, within its bounds.
  void AdjustBackgroundToContent(const SceneObject& mapRectTransform);
  float HeightForContent(float contentHeight) const;

  std::vector<BackgroundData> data;
  float contentRectMinHeight = 1440;
  float contentRectMaxHeight = 2016;
  float contentRectAdditionalOffset = 400;

 private:
  Weak<Image> contentImage;
  Weak<Image> leftImage;
  Weak<Image> rightImage;
  Weak<Image> centerImage;
  Weak<Image> staticBackgroundImage;
  Weak<SceneObject> contentRectTransform;
};

}  // namespace velmora
