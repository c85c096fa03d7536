#pragma once

#include <string>

#include "core/di/inject.h"
#include "engine/view.h"
#include "game/maps/explore/i_explore_screens.h"
#include "game/maps/overworld/overworld_location.h"
#include "screens/maps_view/explore/utils/speech_bubble.h"

namespace velmora {

class OverworldMapTilesManager;
class OverworldParty;

// The player's party on the explore map; the scene's installer knows it.
class ILocalPartyProvider {
 public:
  virtual ~ILocalPartyProvider() = default;
  virtual Weak<OverworldParty> LocalParty() const = 0;
};

// What the map's views and the encounters share: where a tile is, and the one speech bubble over the map.
class ExploreMapVisualUtils : public Tracked {
 public:
  // The world position of the tile, if the map on show has it.
  bool GetTilePositionByLocation(const OverworldLocation& location, Vector2& worldPosition) const;

  void ShowSpeechBubble(OverworldParty& party, const std::string& whatToSay);
  void HideSpeechBubble() { speechBubble.HideSpeechBubble(); }
  const SpeechBubble& Bubble() const { return speechBubble; }

 private:
  Inject<OverworldMapTilesManager> tilesManager;
  Inject<ILocalPartyProvider> localPartyProvider;
  SpeechBubble speechBubble;
};

// Remarks after a battle, said over the player's party. One that comes while another is still up is dropped.
class ExploreBattleTips final : public Tracked, public IExploreTipPresenter {
 public:
  void ShowTip(int32_t speakerId, const std::string& text) override;

 private:
  Inject<ExploreMapVisualUtils> utils;
  Inject<ILocalPartyProvider> localPartyProvider;
};

}  // namespace velmora
