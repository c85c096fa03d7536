#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ownership/ref.h"
#include "platform/cloud/json.h"

namespace velmora {

// The callbacks of the backend's operations are all optional.
template <class Callback, class... Args>
void CallIfSet(const Callback& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// The kinds of callback that the parts of the backend client take.
struct BackendClientCallbacks {
  using Callback = std::function<void()>;
  using BoolCallback = std::function<void(bool)>;
  using TextCallback = std::function<void(const std::string&)>;
  using IntCallback = std::function<void(int32_t)>;
  using LongCallback = std::function<void(int64_t)>;
  using JsonCallback = std::function<void(const Json&)>;
};

}  // namespace velmora
