#pragma once

#include "core/di/inject.h"
#include "engine/input/input.h"

namespace velmora {

// The switch for all input. It stays off until every disabling has been matched by an enabling.
class IEventSystemUtil {
 public:
  virtual ~IEventSystemUtil() = default;
  // The control that the latest press landed on; empty when there is none, or no input at all.
  virtual Weak<engine::SceneObject> CurrentSelectedObject() = 0;
  virtual bool Enabled() = 0;
  virtual void SetEnabled(bool value) = 0;
};

class EventSystemUtil : public IEventSystemUtil {
 public:
  // The engine's input, found again once the one kept is gone; empty where the game runs without an engine.
  Weak<engine::Input> CurrentEventSystem();
  Weak<engine::SceneObject> CurrentSelectedObject() override;
  bool Enabled() override;
  // Without input this does nothing.
  void SetEnabled(bool value) override;

 private:
  Inject<engine::Input> input;
  Weak<engine::Input> currentEventSystem;
};

}  // namespace velmora
