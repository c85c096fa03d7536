#include "screens/maps_view/explore/utils/explore_map_visual_utils.h"

#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"
#include "screens/maps_view/explore/party/overworld_party.h"
#include "screens/ui/dialogs/character_story_dialog.h"

namespace velmora {

bool ExploreMapVisualUtils::GetTilePositionByLocation(const OverworldLocation& location, Vector2& worldPosition) const {
  worldPosition = {0, 0};
  if (!tilesManager || !tilesManager->CurrentMap()) return false;
  const auto position = tilesManager->GetPositionByLocation(location);
  if (!position) return false;
  worldPosition = *position;
  return true;
}

void ExploreMapVisualUtils::ShowSpeechBubble(OverworldParty& party, const std::string& whatToSay) {
  speechBubble.SaySomething(party, whatToSay);
}

void ExploreBattleTips::ShowTip(int32_t, const std::string& text) {
  if (text.empty() || utils->Bubble().IsShowing()) return;
  const auto party = localPartyProvider->LocalParty();
  if (!party) return;
  utils->ShowSpeechBubble(*party, text);
  if (const auto& bubble = utils->Bubble().CurrSpeechBubble())
    bubble->DestroyAfter(static_cast<float>(CharacterStoryDialogViewModel::ReadingSeconds(text)));
}

}  // namespace velmora
