#pragma once

#include "core/runtime/type_id.h"

namespace velmora {

class Container;

// How code that no container made reaches the services of the current runtime's project container.
namespace ProjectServicesLocator {

// Null before one is set and after it is gone.
Container* GetContainer();
Container& RequireContainer();
void SetContainer(Container* container);
void ClearCache();

void* LocateErased(TypeId type, bool required);

template <class T>
T& Locate() {
  return *static_cast<T*>(LocateErased(TypeOf<T>(), true));
}

// Null when there is no project container, or it has no `T`.
template <class T>
T* TryLocate() {
  return static_cast<T*>(LocateErased(TypeOf<T>(), false));
}

}  // namespace ProjectServicesLocator
}  // namespace velmora
