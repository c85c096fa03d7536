#include "screens/battle_view/scene/board_framing.h"

#include <algorithm>

#include "core/hex/offset_coord.h"
#include "engine/engine.h"
#include "engine/render/viewport.h"
#include "game/battle/board/battle_hex_map.h"
#include "screens/battle_view/map/hex_map_visuals.h"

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

void BoardFraming::OnEnabled() { UntilDisabled().Add(GetEngine().GetViewport().onResized, &BoardFraming::Apply); }

Rect BoardFraming::BoardOf(int32_t width, int32_t height) {
  const HexLib::Layout layout = BattleHexMap::GetLayout();
  const Vector2 origin = HexMapVisuals::Origin(width, height);
  Rect board;
  for (int32_t col = 0; col < width; ++col) {
    for (int32_t row = 0; row < height; ++row) {
      const HexLib::HexPoint point = layout.HexToPixel(OffsetCoord::QoffsetToCube({col, row}, OffsetCoord::ODD));
      const Vector2 middle = origin + Vector2{static_cast<float>(point.x), static_cast<float>(point.y)};
      const Rect hex{middle - HALF_HEX, middle + Vector2{HALF_HEX.x, HEADROOM}};
      board = col == 0 && row == 0 ? hex : board.Including(hex.min).Including(hex.max);
    }
  }
  return board;
}

void BoardFraming::Frame(const HexMapVisuals& map) { Frame(map.Width, map.Height); }

void BoardFraming::Frame(int32_t width, int32_t height) {
  framed = width > 0 && height > 0;
  if (framed) board = BoardOf(width, height);
  Apply();
}

BoardFraming::Fit BoardFraming::FitBoard(const Rect& board, Vector2 screen, float top, float bottom, float margin) {
  // The band that the bars leave on this screen; the board is as large as it fits, never wider than the phone's screen
  // shows it, so that a wider window shows more scenery beside it.
  const float bandHeight = screen.y - top - bottom - 2 * margin;
  const float bandWidth = std::min(screen.x, REFERENCE_SIZE.x) - 2 * margin;
  const float perUnit = std::min(bandHeight / board.Height(), bandWidth / board.Width());
  // The board's lowest row stands on the band's floor; what the board's width leaves of a taller band lies above it.
  return {.orthographicSize = REFERENCE_SIZE.y / (2 * perUnit),
          .eye = {board.Center().x, board.min.y + (screen.y / 2 - bottom - margin) / perUnit}};
}

void BoardFraming::Apply() {
  if (!framed || !camera) return;
  const float screenHeight = GetEngine().GetViewport().Size().y;
  const Fit fit = FitBoard(board, GetEngine().GetViewport().Size(), top, bottom, margin);
  camera->SetOrthographicSize(fit.orthographicSize);
  const Vector2 eye = fit.eye;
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
