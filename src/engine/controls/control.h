#pragma once

#include "core/ownership/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace velmora::engine {

// What a finger operates. It is touched by its object's rectangle and by every picture inside it.
class Control : public Component, public IPointerHandler {
 public:
  void Bind(Binder& b) override;

  bool IsInteractable() const { return interactable && Object().IsInteractable(); }
  // A control that is off turns grey, unless its template says greyWhenOff="false". It still stops taps.
  void SetInteractable(bool value);

  // A tap while it is off.
  Event<> onDisabledClick;

  void OnTap(const PointerEvent& event) override;

 protected:
  void OnInjected() override;
  // A tap while it is on.
  virtual void Activate() {}
  virtual void RefreshLook();

  bool greyWhenOff = true;
  // The address of the effect that a tap plays; "" for none.
  std::string sound = "ui/tap";

 private:
  bool interactable = true;
};

// Takes the taps meant for another object and passes them on, as the tutorial mask's tap area over the control that
// a lesson points at does. A finger that touches it touches that object.
class IStandIn {
 public:
  virtual ~IStandIn() = default;
  virtual Weak<SceneObject> StandsFor() const = 0;
};

}  // namespace velmora::engine
