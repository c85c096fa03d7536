/*
 * Gives access by type to the project container, which is held weakly in the current runtime's
 * state. A lookup tries the cache first and then the container, and setting another container
 * empties the cache.
 */
#include "core/di/project_services_locator.h"

#include <stdexcept>
#include <unordered_map>

#include "core/di/container.h"
#include "core/runtime/runtime.h"

namespace velmora::ProjectServicesLocator {
namespace {

struct LocatorState {
  Weak<Container> container;
  // The container keeps single instances itself; this pins the first object of a per-request binding.
  std::unordered_map<TypeId, std::shared_ptr<void>> cache;
};

LocatorState& State() { return Runtime::State<LocatorState>(); }

}  // namespace

Container* GetContainer() { return State().container.Get(); }

Container& RequireContainer() {
  if (Container* container = GetContainer()) return *container;
  throw std::logic_error("Unable to use Locate method prior to ProjectContext initialization.");
}

void SetContainer(Container* container) {
  ClearCache();
  State().container = container;
}

// The map is detached before its objects die, so a destructor that calls the locator meets an
// empty cache.
void ClearCache() { std::exchange(State().cache, {}).clear(); }

void* LocateErased(TypeId type, bool required) {
  LocatorState& state = State();
  if (const auto cached = state.cache.find(type); cached != state.cache.end()) return cached->second.get();
  // Without a container an optional lookup gives null, while a required one goes on and throws.
  if (!state.container && !required) return nullptr;
  const detail::Resolved resolved = RequireContainer().ResolveErased(type, "", required);
  if (resolved.isTransient) state.cache[type] = resolved.object;
  return resolved.object.get();
}

}  // namespace velmora::ProjectServicesLocator
