/*
 * Dresses the backdrop of a campaign's map by map id and fits the ground's height to the map. Bind
 * fills the table of picture sets if it is empty, Init looks up the set and hands its addresses to
 * the images, and AdjustBackgroundToContent sets the height once the map's size is known. An id
 * without a set is logged and leaves the pictures as they were.
 */
#include "screens/campaigns/campaign_map_background_manager.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"

namespace velmora {

namespace {

// Builds the five addresses from one land name: "cove" gives "campaigns/backgrounds/cove_ground"
// and so on.
CampaignMapBackgroundManager::BackgroundData SetFor(int32_t mapId, const std::string& land) {
  const std::string at = "campaigns/backgrounds/" + land + "_";
  return {mapId, at + "ground", at + "left", at + "right", at + "center", at + "sky"};
}

// The areas' own sets; a guild's campaign on an area's land wears that land.
std::vector<CampaignMapBackgroundManager::BackgroundData> DefaultData() {
  return {SetFor(6, "woods"),  SetFor(12, "cove"),     SetFor(23, "deadlands"), SetFor(24, "goblins"),
          SetFor(31, "mines"), SetFor(10006, "woods"), SetFor(10012, "cove")};
}

}  // namespace

void CampaignMapBackgroundManager::Bind(Binder& b) {
  // Fills in the defaults only when no sets were given beforehand.
  if (data.empty()) data = DefaultData();
  b("contentImage", contentImage);
  b("leftImage", leftImage);
  b("rightImage", rightImage);
  b("centerImage", centerImage);
  b("staticBackgroundImage", staticBackgroundImage);
  b("contentRectTransform", contentRectTransform);
  b("contentRectMinHeight", contentRectMinHeight);
  b("contentRectMaxHeight", contentRectMaxHeight);
  b("contentRectAdditionalOffset", contentRectAdditionalOffset);
}

// The pointer leads into data, so it holds only until that list changes.
const CampaignMapBackgroundManager::BackgroundData* CampaignMapBackgroundManager::SelectData(int32_t mapId) const {
  const auto found = std::ranges::find(data, mapId, &BackgroundData::mapId);
  return found == data.end() ? nullptr : &*found;
}

void CampaignMapBackgroundManager::Init(int32_t mapId) {
  const BackgroundData* chosen = SelectData(mapId);
  if (!chosen) {
    VortisanLogger::LogError(Format("No background data found for mapId: {0}", mapId));
    return;
  }
  const std::pair<Weak<Image>, const std::string*> pictures[] = {
      {contentImage, &chosen->contentSprite},
      {leftImage, &chosen->leftSprite},
      {rightImage, &chosen->rightSprite},
      {centerImage, &chosen->centerSprite},
      {staticBackgroundImage, &chosen->staticBackgroundSprite}};
  for (const auto& [image, sprite] : pictures)
    if (image) image->SetSprite(*sprite);
}

// With the default bounds, a map 900 high gives 1300 and is raised to 1440, 1200 gives 1600, and
// 1800 gives 2200 and is cut to 2016. The minimum must not exceed the maximum, as std::clamp
// requires.
float CampaignMapBackgroundManager::HeightForContent(float contentHeight) const {
  return std::clamp(contentHeight + contentRectAdditionalOffset, contentRectMinHeight, contentRectMaxHeight);
}

void CampaignMapBackgroundManager::AdjustBackgroundToContent(const SceneObject& mapRectTransform) {
  if (contentRectTransform) contentRectTransform->SetHeight(HeightForContent(mapRectTransform.Size().y));
}

}  // namespace velmora
