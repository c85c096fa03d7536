/*
 * Hands selection queries and the input switch to the engine's input, which the other methods
 * fetch through CurrentEventSystem. Without input, nothing is selected and Enabled is false.
 */
#include "screens/ui/motion/event_system_util.h"

namespace velmora {

Weak<engine::Input> EventSystemUtil::CurrentEventSystem() {
  if (!currentEventSystem) currentEventSystem = input.TryGet();
  return currentEventSystem;
}

Weak<engine::SceneObject> EventSystemUtil::CurrentSelectedObject() {
  const auto current = CurrentEventSystem();
  return current ? current->Selected() : nullptr;
}

bool EventSystemUtil::Enabled() {
  const auto current = CurrentEventSystem();
  return current && current->IsEnabled();
}

void EventSystemUtil::SetEnabled(bool value) {
  if (const auto current = CurrentEventSystem()) current->SetEnabled(value);
}

}  // namespace velmora
