/*
 * Shows or hides the button by the camera's in-view event and hands taps on it back to the camera.
 */
#include "screens/maps_view/explore/camera/center_on_party_button.h"

#include "screens/maps_view/explore/camera/overworld_camera.h"

namespace velmora {

void CenterOnPartyButton::Bind(Binder& b) {
  Component::Bind(b);
  b("camera", camera);
  b("button", button);
  b("Pressed", &CenterOnPartyButton::Pressed);
}

void CenterOnPartyButton::OnStarted() {
  camera->onPartyInScreenChangedEvent.Add(this, &CenterOnPartyButton::PartyInScreenChanged);
  // The camera reports only changes, so the button's first look is set here without waiting for a
  // report.
  button->SetActive(false);
}

void CenterOnPartyButton::PartyInScreenChanged(bool isInScreen) { button->SetActive(!isInScreen); }

void CenterOnPartyButton::Pressed() { camera->CenterScreenOnPartyFromButton(); }

}  // namespace velmora
