/*
 * Hands the touches on a hero's figure to the tile beneath the hero. The press looks the tile up
 * and remembers it in pressed; the release and the tap go to that same tile, and the tap ends the
 * sequence.
 */
#include "screens/battle_view/map/hero_tile_stand_in.h"

#include <utility>
#include <vector>

#include "game/battle/board/battle_hex.h"
#include "game/heroes/character.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/hex_map_visuals.h"

namespace velmora {

void HeroTileStandIn::Setup(HexMapVisuals& boardView, HeroVisuals& heroView) {
  board = &boardView;
  hero = &heroView;
}

Weak<SceneObject> HeroTileStandIn::StandsFor() const {
  if (!board || !hero || !hero->GetCharacter()) return nullptr;
  const Weak<BattleHex>& hex = hero->GetCharacter()->mapPosition;
  if (!hex) return nullptr;
  // Looked up anew on each call, so the answer follows the hero as it moves.
  const auto tile = board->TileAt(*hex);
  return tile ? Weak<SceneObject>(&tile->Object()) : nullptr;
}

void HeroTileStandIn::Pass(const Weak<SceneObject>& tile, void (IPointerHandler::*moment)(const PointerEvent&),
                           const PointerEvent& event) {
  if (!tile) return;
  // The handlers are gathered before any is called, since a change to the tile's components would
  // disturb a loop over them. The weak handles then show which are still there.
  std::vector<Weak<Component>> handlers;
  for (const Ref<Component>& component : tile->Components()) {
    if (dynamic_cast<IPointerHandler*>(component.Get())) handlers.emplace_back(component.Get());
  }
  // A handler may take a component off the tile, as a lesson's button takes itself.
  for (const Weak<Component>& handler : handlers) {
    if (handler) (dynamic_cast<IPointerHandler*>(handler.Get())->*moment)(event);
  }
}

void HeroTileStandIn::OnPointerDown(const PointerEvent& event) {
  pressed = StandsFor();
  Pass(pressed, &IPointerHandler::OnPointerDown, event);
}

void HeroTileStandIn::OnPointerUp(const PointerEvent& event) { Pass(pressed, &IPointerHandler::OnPointerUp, event); }

void HeroTileStandIn::OnTap(const PointerEvent& event) {
  // The tile is forgotten before its handlers run, so a tap without a new press reaches nothing.
  Pass(std::exchange(pressed, nullptr), &IPointerHandler::OnTap, event);
}

}  // namespace velmora
