#pragma once

#include "engine/render/camera.h"
#include "engine/view.h"

namespace velmora {

class HexMapVisuals;

// Frames the board between the top bar and the controls at the bottom: every hex, and the tallest figure standing on
// the top row, fit the band that the bars leave, at one size on every phone. A taller screen shows more of the scenery
// above the board rather than a gap under it, and the scenery grows to cover a wider view. The close-up, laid out for a
// camera of its own, is moved and scaled to fill the same view.
class BoardFraming : public Component {
 public:
  // How far the tallest figure, a boss at 1.4 times a hero's size with its blade raised, reaches above its hex's
  // middle.
  static constexpr float HEADROOM = 2.55f;
  // Half a hex's picture, 160 by 137, in world units.
  static constexpr Vector2 HALF_HEX{0.8f, 0.685f};

  void Bind(Binder& b) override;
  void Frame(const HexMapVisuals& map);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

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
