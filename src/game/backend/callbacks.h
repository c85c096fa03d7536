#pragma once

#include <utility>

namespace velmora {

// The callbacks of the backend's operations are all optional.
template <class Callback, class... Args>
void CallIfSet(const Callback& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace velmora
