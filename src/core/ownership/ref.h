#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "core/ownership/tracked.h"

namespace velmora {

// Shared ownership. Dereferencing an empty one throws. `T` may be incomplete wherever it is not made or used.
template <class T>
class Ref {
 public:
  using element_type = T;

  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::shared_ptr<T> pointer) : pointer(std::move(pointer)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : pointer(other.Shared()) {}

  T* Get() const { return pointer.get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!pointer) detail::ThrowEmptyPointer("Ref");
    return pointer.get();
  }
  explicit operator bool() const { return pointer != nullptr; }
  void Reset() { pointer.reset(); }
  const std::shared_ptr<T>& Shared() const { return pointer; }

  // The same object as a `U`, or empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(std::dynamic_pointer_cast<U>(pointer));
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !pointer; }

 private:
  std::shared_ptr<T> pointer;
};

namespace detail {

// Stops an object's tasks while its members are still whole. As the object is constructed, what it holds and makes is
// heard with it.
template <class T>
struct TrackedBox : Making {
  template <class... Args>
  explicit TrackedBox(std::in_place_t, Args&&... args) : object(std::forward<Args>(args)...) {
    Done();
  }
  ~TrackedBox() { static_cast<const Tracked&>(object).StopTasks(); }

  T object;
};

}  // namespace detail

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  if constexpr (std::is_convertible_v<T*, const Tracked*>) {
    const auto box = std::make_shared<detail::TrackedBox<T>>(std::in_place, std::forward<Args>(args)...);
    static_cast<const Tracked&>(box->object).SetSharedOwner(box);
    return Ref<T>(std::shared_ptr<T>(box, &box->object));
  } else {
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
  }
}

// A `Ref` to a tracked object that `MakeRef` made, as in `RefTo(this)`. Empty for any other, and inside the object's
// constructor and destructor.
template <class T>
Ref<T> RefTo(T* object) {
  const std::shared_ptr<void> owner = object ? LifetimeOf(*object).Share() : nullptr;
  return owner ? Ref<T>(std::shared_ptr<T>(owner, object)) : Ref<T>();
}

}  // namespace velmora

template <class T>
struct std::hash<velmora::Ref<T>> {
  size_t operator()(const velmora::Ref<T>& ref) const { return std::hash<T*>()(ref.Get()); }
};
