#pragma once

#include <vector>

#include "engine/view.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class Character;
class OverworldMapTilesManager;

// A party on the map: its heroes stand in a formation on one tile and walk from tile to tile along a path.
class OverworldParty : public Component {
 public:
  // World units a second. Auto explore walks faster, and faster still with its speed boost.
  static constexpr float WALK_SPEED = 2.6f;
  static constexpr float AUTO_EXPLORE_FACTOR = 1.5f;
  static constexpr float SPEED_BOOST_FACTOR = 2.5f;

  void Bind(Binder& b) override;

  void LoadParty(const std::vector<Ref<Character>>& heroes);
  void PlaceAt(Vector2 position);
  // On water the heroes stand on the deck of a ship.
  void SetAboard(bool value);
  // Walks through the middles of the tiles of `path`, telling `onStep` of each as it arrives there. A walk that is
  // stopped halts on the tile it was heading for.
  Task<> WalkAlong(std::vector<OverworldLocation> path, Weak<OverworldMapTilesManager> tiles);
  void Stop() { isStopping = true; }
  void SetAutoExploreSpeed(bool isAutoExplore, bool isSpeedBoost);
  float Speed() const { return speed; }
  bool IsWalking() const { return isWalking; }
  int32_t Count() const { return static_cast<int32_t>(members.size()); }
  // A bubble with the text over the member at that place of the formation (the leader when there is none); the caller
  // owns it.
  Weak<SceneObject> ShowSpeechBubble(const std::string& text, int32_t memberIndex);
  // For a party made in code, such as the heroes standing on a tile.
  void Configure(float scale, const TemplateRef& bubble);
  void AddMember(Weak<SceneObject> figure) { members.push_back(std::move(figure)); }
  // Waits, walks the path and is gone at its end.
  void WalkOff(std::vector<OverworldLocation> path, Weak<OverworldMapTilesManager> tiles, float waitSeconds);

  Event<const OverworldLocation&> onStep;

 private:
  Task<> Escape(std::vector<OverworldLocation> path, Weak<OverworldMapTilesManager> tiles, float waitSeconds);
  void Face(float dx);
  void SetWalking(bool value);
  // The party's feet on the map's ground, or the ship's sails.
  std::string StepSound(const Weak<OverworldMapTilesManager>& tiles) const;

  float figureScale = 0.45f;
  TemplateRef bubbleTemplate;
  std::vector<Weak<SceneObject>> members;
  Weak<SceneObject> ship;
  bool isWalking = false;
  float speed = WALK_SPEED;
  bool isStopping = false;
  // Only the player's own party is heard walking; the people a map makes in code walk quietly.
  bool playsStepSounds = true;
};

}  // namespace velmora
