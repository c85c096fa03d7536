#pragma once

#include "engine/view.h"

namespace velmora {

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
