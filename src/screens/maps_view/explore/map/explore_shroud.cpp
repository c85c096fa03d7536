#include "screens/maps_view/explore/map/explore_shroud.h"

#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"
#include "screens/maps_view/explore/party/overworld_party.h"

namespace velmora {

void ExploreShroud::Bind(Binder& b) {
  Component::Bind(b);
  b("darkness", darkness);
  b.Optional("beyond", beyond);
}

float ExploreShroud::LightRadius() const { return shroudRadius / 5 * OverworldMapTilesManager::CELL_SIZE; }

void ExploreShroud::SetShroudRadius(float radius) {
  shroudRadius = radius;
  UpdateRadius();
}

void ExploreShroud::AddDarknessBonus(int32_t immuneHeroes) {
  if (immuneHeroes > 0)
    SetShroudRadius(shroudRadius + static_cast<float>(immuneHeroes) * DARKNESS_IMMUNITY_SHROUD_RADIUS_ADDITION);
}

// The picture is drawn so large that its clear middle is the light, and its dark reaches past any screen.
void ExploreShroud::UpdateRadius() {
  const float breadth = LightRadius() / CLEAR_SHARE * 2;
  darkness->SetDrawSize({breadth, breadth});
  // The picture stays only as large as the light needs; plain dark goes on from its sides, the left and right pieces
  // the full height, the top and bottom ones between them, so that no two overlap.
  if (beyond.size() < 4) return;
  const float half = breadth / 2;
  const float middle = half + BEYOND_REACH / 2;
  const struct {
    Vector2 at;
    Vector2 size;
  } pieces[] = {{{-middle, 0}, {BEYOND_REACH, breadth + 2 * BEYOND_REACH}},
                {{middle, 0}, {BEYOND_REACH, breadth + 2 * BEYOND_REACH}},
                {{0, middle}, {breadth, BEYOND_REACH}},
                {{0, -middle}, {breadth, BEYOND_REACH}}};
  for (size_t i = 0; i < 4; ++i) {
    if (!beyond[i]) continue;
    beyond[i]->Object().SetLocalPosition(pieces[i].at);
    beyond[i]->SetDrawSize(pieces[i].size);
  }
}

void ExploreShroud::OnStarted() { UpdateRadius(); }

void ExploreShroud::LateUpdate() {
  // The light stands in the middle of the party.
  if (party) Object().SetWorldPosition(party->Count() > 0 ? party->partyCenterPosition() : party->PartyPosition());
}

}  // namespace velmora
