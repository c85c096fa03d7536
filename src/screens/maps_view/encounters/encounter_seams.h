#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/math/vector2.h"
#include "core/ownership/ref.h"
#include "game/data/stages/stage_state.h"
#include "game/maps/overworld/overworld_location.h"
#include "screens/ui/dialogs/i_character_story_dialog.h"

// What the encounters ask of the screens around them: the story dialog and the announcements of the dialogs, and the
// speech and figures of the explore map. Each is bound by the screen that owns it.
namespace velmora {

struct ConsumableItemData;
struct PlayerReward;

class OverworldTile;
class Player;

class IAnnouncementPopups {
 public:
  virtual ~IAnnouncementPopups() = default;

  // Done when the announcement has gone.
  virtual Task<> RaiseAnnouncement(std::string message) = 0;
};

// What the routes of a tile show on the explore map: lines over the party or over a character standing on a tile, and
// figures walking away. The explore map binds it in its scene; without it the routes still change the stage, silently.
class IExploreMapVisualUtils {
 public:
  virtual ~IExploreMapVisualUtils() = default;

  // Over a member of the party.
  virtual void ShowSpeechBubble(const std::string& whatToSay) = 0;
  // Over the character at the location: the given text, else the tile's own line, else a random one.
  virtual void ShowCharacterDialog(const OverworldLocation& location, const std::string& overrideText) = 0;
  // Closes the open popups and the speech bubble.
  virtual void HidePopupsAndDialogs() = 0;
  // After the party or its vehicle changed.
  virtual void UpdatePlayerAvatar(Player& player) = 0;
  // The tile's character walks away, and the tile is left without characters.
  virtual void AnimateCharacterWalkOff(int32_t characterId, OverworldTile& tile) = 0;
  virtual void AnimateRescuedCharacter(int32_t characterId, const OverworldLocation& from, const OverworldLocation& to,
                                       const std::string& rescueText, Vector2 overridePosition) = 0;
  // Where a freed character runs to from a tile.
  virtual OverworldLocation FindRescueLocation(const OverworldLocation& from) = 0;
  // What was found on the tile pops up over it, one reward after another.
  virtual void AnimateQuickRewardsAt(const OverworldLocation& location, std::vector<Ref<PlayerReward>> rewards) = 0;
  virtual void PlayHealEffectAt(const OverworldLocation& location) = 0;
  // The party takes a collectible in hand, and one that has a picture for it is announced over the whole screen.
  // True when it is announced: the reward then pops up over nothing else.
  virtual bool PresentCollectibleFound(const ConsumableItemData& item) = 0;
};

}  // namespace velmora
