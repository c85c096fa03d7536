#include "engine/controls/control.h"

#include "engine/audio/audio.h"
#include "engine/templates/binder.h"

namespace velmora::engine {

void Control::Bind(Binder& b) {
  b("interactable", interactable);
  b("greyWhenOff", greyWhenOff);
  b("sound", sound);
  b("onDisabledClick", onDisabledClick);
}

void Control::OnInjected() {
  if (interactable) return;
  // The object read the same attribute, but on a control it means the control.
  Object().SetInteractable(true);
  RefreshLook();
}

void Control::SetInteractable(bool value) {
  if (std::exchange(interactable, value) != value) RefreshLook();
}

void Control::RefreshLook() {
  if (greyWhenOff) Object().SetMaterial(interactable ? Material::Default : Material::Greyscale);
}

void Control::OnTap(const PointerEvent&) {
  if (!IsInteractable()) return onDisabledClick();
  GetAudio().PlayEffect(sound);
  Activate();
}

}  // namespace velmora::engine
