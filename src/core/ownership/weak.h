#pragma once

#include <cstddef>

#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"

namespace velmora {

// A pointer back or sideways to a `Tracked` object. It reads as empty once its target is gone; dereferencing it then
// throws. `T` need be complete only where a target is assigned.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) : target(object), lifetime(object ? LifetimeOf(*object) : Lifetime()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Weak(const Ref<U>& object) : Weak(static_cast<T*>(object.Get())) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Weak(const Weak<U>& other) : target(other.Get()), lifetime(other.lifetime) {}

  T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Get()) detail::ThrowEmptyPointer("Weak");
    return target;
  }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = Weak(); }

  // Shares ownership of a target that `MakeRef` made; otherwise empty.
  Ref<T> Lock() const {
    const std::shared_ptr<void> owner = lifetime.Share();
    return owner ? Ref<T>(std::shared_ptr<T>(owner, target)) : Ref<T>();
  }

  template <class U>
  bool operator==(const Weak<U>& other) const {
    return Get() == other.Get();
  }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !Get(); }

 private:
  template <class>
  friend class Weak;

  T* target = nullptr;
  Lifetime lifetime;
};

}  // namespace velmora
