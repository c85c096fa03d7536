#pragma once

#include "engine/render/camera.h"
#include "engine/view.h"

namespace velmora {

class HexMapVisuals;

// Frames the board between the top bar and the controls at the bottom: every hex, and the tallest figure standing on
// the top row, fit the band that the bars leave on the screen. A taller screen gives the board a taller band, so that
// the battlefield reaches up to the bar as it does on the phone's screen; the board grows until its width fills the
// screen, and what a taller screen still adds lies above it. The scenery grows to cover a wider view. The close-up,
// laid out for a camera of its own, is moved and scaled to fill the same view.
class BoardFraming : public Component {
 public:
  // How far the tallest figure, a boss at 1.4 times a hero's size with its blade raised, reaches above its hex's
  // middle.
  static constexpr float HEADROOM = 2.55f;
  // Half a hex's picture, 160 by 137, in world units.
  static constexpr Vector2 HALF_HEX{0.8f, 0.685f};

  // The camera that frames a board: half the world's height that a screen of the reference size would show, and
  // where it looks from.
  struct Fit {
    float orthographicSize = 0;
    Vector2 eye{0, 0};
  };
  // The one rule of the battle camera's size, which whatever is made ahead for a battle can ask before the battle is
  // built: `board` in the world, hexes and headroom; the screen in reference units; `top`, `bottom` and `margin` as the
  // component's.
  static Fit FitBoard(const Rect& board, Vector2 screen, float top, float bottom, float margin);
  // The board of `width` hexes by `height` as the map lays it out in the world, hexes and headroom: what frames it
  // is the battle's data alone, so that its camera can be worked out before the battle is built.
  static Rect BoardOf(int32_t width, int32_t height);

  void Bind(Binder& b) override;
  void Frame(const HexMapVisuals& map);
  // Frames the camera, the scenery and the close-up for a board of `width` hexes by `height` on the screen as it is:
  // the battle as it opens, and a battle made ahead, hidden, before it is built (ForeseeBattle), alike.
  void Frame(int32_t width, int32_t height);

 protected:
  void OnEnabled() override;

 private:
  void Apply();

  Weak<Camera> camera;
  Weak<SpriteRenderer> background;
  // What the close-up's stage was laid out for: the camera's size, and where it looked from the stage's origin.
  Weak<SceneObject> closeUp;
  float closeUpSize = 1;
  Vector2 closeUpEye{0, 0};
  // In reference units: the top bar's height, and the top of the hero's card over the bottom bar.
  float top = 0;
  float bottom = 0;
  float margin = 0;
  Rect board;
  bool framed = false;
};

}  // namespace velmora
