#pragma once

#include "engine/view.h"

namespace velmora {

class OverworldCamera;

// Stands on the map's screen while the party is out of the view, the player having dragged the view away; a tap brings
// the view back to the party, whether or not the camera is set to follow it.
class CenterOnPartyButton : public Component {
 public:
  void Bind(Binder& b) override;

 protected:
  void OnStarted() override;

 private:
  void PartyInScreenChanged(bool isInScreen);
  void Pressed();

  Weak<OverworldCamera> camera;
  Weak<SceneObject> button;
};

}  // namespace velmora
