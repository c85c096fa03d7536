#pragma once

#include <vector>

#include "engine/view.h"

namespace velmora {

class OverworldParty;

// The dark of a stage played by night: it covers the whole map and whatever lies past its edge but for a circle of
// light around the party, which follows it. Heroes who do not fear the dark widen the circle.
class ExploreShroud : public Component {
 public:
  // In tenths of a tile's breadth: the light reaches 3 tiles out, and each hero immune to darkness adds one more.
  static constexpr float DEFAULT_SHROUD_RADIUS = 15;
  static constexpr float DARKNESS_IMMUNITY_SHROUD_RADIUS_ADDITION = 5;
  // The clear middle of the picture is this share of its half-breadth.
  static constexpr float CLEAR_SHARE = 0.3f;
  // How far the plain dark around the picture reaches past it, in world units: past any view of any map, however far
  // it is zoomed out or dragged from the party.
  static constexpr float BEYOND_REACH = 400;

  void Bind(Binder& b) override;

  void SetParty(Weak<OverworldParty> value) { party = std::move(value); }
  void SetShroudRadius(float radius);
  float ShroudRadius() const { return shroudRadius; }
  // How far the light reaches, in world units.
  float LightRadius() const;
  // Widens the light for each hero of the party who is immune to darkness.
  void AddDarknessBonus(int32_t immuneHeroes);

 protected:
  void OnStarted() override;
  void LateUpdate() override;

 private:
  void UpdateRadius();

  Weak<SpriteRenderer> darkness;
  // The plain dark to the left, right, top and bottom of the picture, whose rim is as dark as they are.
  std::vector<Weak<SpriteRenderer>> beyond;
  Weak<OverworldParty> party;
  float shroudRadius = DEFAULT_SHROUD_RADIUS;
};

}  // namespace velmora
