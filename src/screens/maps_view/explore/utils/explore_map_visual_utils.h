#pragma once

#include <string>

#include "core/di/inject.h"
#include "engine/view.h"
#include "game/maps/explore/i_explore_screens.h"
#include "game/maps/overworld/overworld_location.h"
#include "screens/maps_view/encounters/encounter_seams.h"
#include "screens/maps_view/explore/utils/speech_bubble.h"

namespace velmora {

class OverworldMapTilesManager;
class OverworldParty;
struct RandomDialogues;
struct ExploreSceneMessage;

// The player's party on the explore map; the scene's installer knows it.
class ILocalPartyProvider {
 public:
  virtual ~ILocalPartyProvider() = default;
  virtual Weak<OverworldParty> LocalParty() const = 0;
};

// What the map's views and the encounters share: where a tile is, the one speech bubble over the map, the party's
// figures, and freed characters walking away.
class ExploreAnimations;

class ExploreMapVisualUtils : public Tracked, public IExploreMapVisualUtils {
 public:
  // Before a freed character says goodbye and sets off.
  static constexpr float RESCUE_WAIT_SECONDS = 1.5f;

  // The world position of the tile, if the map on show has it.
  bool GetTilePositionByLocation(const OverworldLocation& location, Vector2& worldPosition) const;

  void ShowSpeechBubble(const std::string& whatToSay) override;
  void ShowSpeechBubble(OverworldParty& party, const std::string& whatToSay);
  void ShowCharacterDialog(const OverworldLocation& location, const std::string& overrideText) override;
  void HideSpeechBubble() { speechBubble.HideSpeechBubble(); }
  void HidePopupsAndDialogs() override;
  void UpdatePlayerAvatar(Player& player) override;
  void AnimateCharacterWalkOff(int32_t characterId, OverworldTile& tile) override;
  void AnimateRescuedCharacter(int32_t characterId, const OverworldLocation& from, const OverworldLocation& to,
                               const std::string& rescueText, Vector2 overridePosition) override;
  OverworldLocation FindRescueLocation(const OverworldLocation& from) override;
  void AnimateQuickRewardsAt(const OverworldLocation& location, std::vector<Ref<PlayerReward>> rewards) override;
  void PlayHealEffectAt(const OverworldLocation& location) override;
  bool PresentCollectibleFound(const ConsumableItemData& item) override;

  const SpeechBubble& Bubble() const { return speechBubble; }

 private:
  Inject<OverworldMapTilesManager> tilesManager;
  Inject<ILocalPartyProvider> localPartyProvider;
  Inject<ExploreSceneMessage> exploreSceneMessage;
  Inject<RandomDialogues> randomDialogues;
  Inject<ExploreAnimations> exploreAnimations;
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
