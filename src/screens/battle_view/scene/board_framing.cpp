#include "screens/battle_view/scene/board_framing.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/viewport.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/map/tile_visuals.h"

namespace velmora {

void BoardFraming::Bind(Binder& b) {
  Component::Bind(b);
  b("camera", camera);
  b("background", background);
  b("top", top);
  b("bottom", bottom);
  b("margin", margin);
  b("closeUp", closeUp);
  b("closeUpSize", closeUpSize);
  b("closeUpEye", closeUpEye);
}

void BoardFraming::OnEnabled() { GetEngine().GetViewport().onResized.Add(this, &BoardFraming::Apply); }

void BoardFraming::OnDisabled() { GetEngine().GetViewport().onResized.Remove(this, &BoardFraming::Apply); }

void BoardFraming::Frame(const HexMapVisuals& map) {
  bool any = false;
  for (int32_t col = 0; col < map.Width; ++col) {
    for (int32_t row = 0; row < map.Height; ++row) {
      const auto tile = map.TileAt(col, row);
      if (!tile) continue;
      const Vector2 middle = tile->Object().WorldPosition();
      const Rect hex{middle - HALF_HEX, middle + Vector2{HALF_HEX.x, HEADROOM}};
      board = any ? board.Including(hex.min).Including(hex.max) : hex;
      any = true;
    }
  }
  framed = any;
  Apply();
}

void BoardFraming::Apply() {
  if (!framed || !camera) return;
  // The board has the same size on every screen: that of the band which a screen of the reference size leaves.
  const float bandHeight = REFERENCE_SIZE.y - top - bottom - 2 * margin;
  const float bandWidth = REFERENCE_SIZE.x - 2 * margin;
  const float perUnit = std::min(bandHeight / board.Height(), bandWidth / board.Width());
  camera->SetOrthographicSize(REFERENCE_SIZE.y / (2 * perUnit));
  // The board's lowest row stands on the band's floor; what a taller screen adds lies above it.
  const float screenHeight = GetEngine().GetViewport().Size().y;
  const Vector2 eye{board.Center().x, board.min.y + (screenHeight / 2 - bottom - margin) / perUnit};
  camera->Object().SetWorldPosition(eye);
  if (closeUp) {
    // Centred in the view, and as much taller as the screen is, so that its scenery reaches the top.
    const float zoom = camera->OrthographicSize() / closeUpSize * std::max(1.f, screenHeight / REFERENCE_SIZE.y);
    closeUp->SetScale({zoom, zoom});
    closeUp->SetWorldPosition(eye - closeUpEye * zoom);
  }
  if (!background) return;
  // The scenery widens and deepens, about its horizon, to cover what the camera sees beside and below it.
  const Rect view = camera->VisibleRect();
  const Rect picture = background->Bounds({});
  const Vector2 horizon = background->Object().WorldPosition();
  float scale = 1;
  if (picture.min.x < 0) scale = std::max(scale, (horizon.x - view.min.x) / -picture.min.x);
  if (picture.max.x > 0) scale = std::max(scale, (view.max.x - horizon.x) / picture.max.x);
  if (picture.min.y < 0) scale = std::max(scale, (horizon.y - view.min.y) / -picture.min.y);
  background->Object().SetScale({scale, scale});
}

}  // namespace velmora
