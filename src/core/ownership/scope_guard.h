#pragma once

#include <functional>
#include <utility>

namespace velmora {

// Runs an action when the scope ends, however it ends: also when a task's frame is destroyed at a wait.
class [[nodiscard]] ScopeGuard {
 public:
  ScopeGuard() = default;
  explicit ScopeGuard(std::function<void()> action) : action(std::move(action)) {}
  ScopeGuard(ScopeGuard&& other) noexcept : action(std::exchange(other.action, nullptr)) {}
  ScopeGuard& operator=(ScopeGuard other) noexcept {
    action.swap(other.action);
    return *this;
  }
  ~ScopeGuard() {
    if (action) action();
  }

  void Dismiss() { action = nullptr; }

 private:
  std::function<void()> action;
};

}  // namespace velmora
