#pragma once

#include "engine/render/sprite_graphics.h"
#include "engine/view.h"

namespace velmora {

// A cloud's picture. The fog drifts all the time over the still map beneath it, and, uncovered, grows as it fades: the
// map beneath is kept, and a frame in which only the clouds and what lies over them moved puts it back where they
// were and are and draws them again there, in place of every tile under them.
class CloudSprite : public engine::SpriteRenderer {
 public:
  void Paint(engine::Painter& painter, const Rect& rect) const override;
};

// One cloud of the fog, a random one of the catalogue's, drifting in one of two ways. When its tile is uncovered it
// drifts apart and fades over a little while, then hides; shown again meanwhile, it stops fading at once.
class SingleCloudVisuals : public Component {
 public:
  static constexpr float DISAPPEAR_SECONDS = 2;

  void Bind(Binder& b) override;
  void Show();
  // Only while the cloud is in the scene; without the animation it hides at once.
  void Disappear(bool animated);
  // A new drift, 1 or 2, from the game's draws.
  void SetRandomMovement();
  void SetRandomCloud();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Task<> Hide(bool animated);

  Weak<SpriteRenderer> cloud;
  Weak<Animator> animator;
  bool isDisappearing = false;
};

// The fog over one place, which shows its cloud or lets it go.
class TileFogVisuals : public Component {
 public:
  void Bind(Binder& b) override;
  void ShowFog(bool toShow, bool animated);
  SingleCloudVisuals& Cloud() const { return *cloud; }

 protected:
  void OnEnabled() override;

 private:
  Weak<SingleCloudVisuals> cloud;
  bool isShowingFog = true;
};

}  // namespace velmora
