#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/di/lifecycle.h"
#include "core/ownership/scope_guard.h"
#include "core/ownership/weak.h"
#include "core/runtime/type_id.h"

namespace velmora {

class Container;

namespace detail {

// Remembers the container that is making the enclosing object, or else the project's.
class ContainerLink {
 public:
  ContainerLink();

  // Falls back to the project container once the remembered one is gone; null when there is none.
  Container* Find() const;
  ScopeGuard Enter() const;
  std::vector<std::shared_ptr<void>> ResolveAll(TypeId type) const;

 private:
  Weak<Container> container;
};

class Injection {
 public:
  explicit Injection(std::string_view id) : id(id) {}

  void* Get(TypeId type, bool required) const;
  void Set(std::shared_ptr<void> object);

 private:
  ContainerLink link;
  std::string_view id;
  mutable void* object = nullptr;
  mutable std::weak_ptr<void> alive;
  mutable Lifetime borrowed;
  mutable std::shared_ptr<void> owned;
};

}  // namespace detail

// A dependency held as a member. It is resolved on first use, from the container that made the enclosing object (the
// project's for an object made by hand), so services may depend on each other in cycles. A per-request binding gives
// each `Inject` an object of its own. `T` may be incomplete where the member is declared.
template <class T>
class Inject {
 public:
  Inject() : injection("") {}
  // `id` must outlive this: a literal or a constant.
  explicit Inject(std::string_view id) : injection(id) {}

  // Throws when nothing is bound.
  T& Get() const { return *static_cast<T*>(injection.Get(TypeOf<T>(), true)); }
  T& operator*() const { return Get(); }
  T* operator->() const { return &Get(); }

  // For an optional dependency: null when nothing is bound.
  T* TryGet() const { return static_cast<T*>(injection.Get(TypeOf<T>(), false)); }
  explicit operator bool() const { return TryGet() != nullptr; }

  // Uses this object in place of the container's.
  void Set(const Ref<T>& object) { injection.Set(std::const_pointer_cast<std::remove_const_t<T>>(object.Shared())); }

 private:
  detail::Injection injection;
};

// Every binding of `T`, in the order of binding, a child container's before its parent's.
template <class T>
class InjectAll {
 public:
  std::vector<Ref<T>> Get() const {
    std::vector<Ref<T>> all;
    for (const auto& object : link.ResolveAll(TypeOf<T>())) all.emplace_back(std::static_pointer_cast<T>(object));
    return all;
  }

 private:
  detail::ContainerLink link;
};

// Makes objects whose `Inject` members are served by the container that made this one's owner. It needs no binding.
template <class T>
class Factory {
 public:
  template <class... Args>
  Ref<T> Create(Args&&... args) const {
    const ScopeGuard entered = link.Enter();
    return MakeRef<T>(std::forward<Args>(args)...);
  }

 private:
  detail::ContainerLink link;
};

}  // namespace velmora
