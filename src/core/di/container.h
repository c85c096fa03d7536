#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/di/project_services_locator.h"
#include "core/ownership/event.h"
#include "core/ownership/scope_guard.h"
#include "core/ownership/weak.h"
#include "core/runtime/type_id.h"

namespace velmora {

class Container;

namespace detail {

// One way of getting an object, and the types it is served as.
struct Binding {
  using Cast = void* (*)(void*);

  template <class From, class To>
  static Cast CastTo() {
    if constexpr (std::is_convertible_v<From*, To*>) {
      return [](void* object) -> void* { return static_cast<To*>(static_cast<From*>(object)); };
    } else {
      return nullptr;
    }
  }

  TypeId type = nullptr;
  std::string id;
  std::function<std::shared_ptr<void>(Container&)> make;
  std::shared_ptr<void> instance;
  // Of a tracked instance that somebody else owns.
  Lifetime borrowed;
  Cast toInitializable = nullptr;
  Cast toDisposable = nullptr;
  Cast toTickable = nullptr;
  Cast toTracked = nullptr;
  int order = 0;
  bool isTransient = false;
  bool isNonLazy = false;
  bool isStarted = false;
  bool isBeingMade = false;
};

struct Resolved {
  std::shared_ptr<void> object;
  Lifetime borrowed;
  bool isTransient = false;
};

}  // namespace detail

template <class T>
class BindingBuilder;

// The dependency-injection container: one for the project, and a child for each scene. A child's binding shadows its
// parent's, and of several bindings in one container the last one answers `Resolve`.
//
//     container.Bind<SeasonManager>().As<ISeasonManager, ISeasonSource>().NonLazy();
class Container : public Tracked {
 public:
  explicit Container(Container* parent = nullptr);
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  ~Container() override;

  Container* Parent() const { return parent.Get(); }

  // One `T`, made on first use from copies of `args`. A `T` that takes a `Container&` first is given this one.
  template <class T, class... Args>
  BindingBuilder<T> Bind(Args... args) {
    return BindMethod<T>([args...]([[maybe_unused]] Container& container) {
      if constexpr (std::is_aggregate_v<T> || !std::is_constructible_v<T, Container&, const Args&...>) {
        return MakeRef<T>(args...);
      } else {
        return MakeRef<T>(container, args...);
      }
    });
  }

  // One `T`, made on first use by `Ref<T> make(Container&)`.
  template <class T, class Make>
  BindingBuilder<T> BindMethod(Make make) {
    BindingBuilder<T> builder = Add<T>();
    detail::Binding& binding = builder.binding;
    binding.make = [make](Container& container) -> std::shared_ptr<void> { return Ref<T>(make(container)).Shared(); };
    binding.toInitializable = detail::Binding::CastTo<T, IInitializable>();
    binding.toDisposable = detail::Binding::CastTo<T, IDisposable>();
    binding.toTickable = detail::Binding::CastTo<T, ITickable>();
    binding.toTracked = detail::Binding::CastTo<T, Tracked>();
    return builder;
  }

  // Shares an existing object. The container neither initialises nor disposes of instances it did not make.
  template <class T>
  BindingBuilder<T> BindInstance(const Ref<T>& instance) {
    BindingBuilder<T> builder = Add<T>();
    builder.binding.instance = instance.Shared();
    return builder;
  }

  // Borrows an object. A tracked one is unbound when it dies; any other must outlive the container.
  template <class T>
  BindingBuilder<T> BindReference(const T& instance) {
    BindingBuilder<T> builder = Add<T>();
    builder.binding.instance = std::shared_ptr<void>(const_cast<T*>(&instance), [](void*) {});
    if constexpr (std::is_polymorphic_v<T>) {
      if (const auto* tracked = dynamic_cast<const Tracked*>(&instance))
        builder.binding.borrowed = tracked->GetLifetime();
    }
    return builder;
  }

  template <class T>
  BindingBuilder<T> BindValue(T value) {
    return BindInstance(MakeRef<T>(std::move(value)));
  }

  // Serves `Contract` with whatever is bound as `T` when it is asked for.
  template <class Contract, class T>
  void BindAlias() {
    detail::Binding& binding = Add<Contract>().binding;
    binding.make = [](Container& container) -> std::shared_ptr<void> {
      return Ref<Contract>(container.ResolveRef<T>()).Shared();
    };
    binding.isTransient = true;
  }

  // Removes this container's bindings of `T`. One that serves nothing else any more is not started either.
  template <class T>
  void Unbind() {
    UnbindErased(TypeOf<T>());
  }

  template <class T>
  bool HasBinding(std::string_view id = "") const {
    return FindContract(TypeOf<T>(), id).first != nullptr;
  }

  // Throws when nothing is bound. The container keeps a per-request object that is resolved this way until it is
  // disposed; `ResolveRef` and `Inject` hand it over.
  template <class T>
  T& Resolve(std::string_view id = "") {
    return *static_cast<T*>(ResolveAndKeep(TypeOf<T>(), id, true));
  }

  template <class T>
  T* TryResolve(std::string_view id = "") {
    return static_cast<T*>(ResolveAndKeep(TypeOf<T>(), id, false));
  }

  template <class T>
  Ref<T> ResolveRef(std::string_view id = "") {
    return Ref<T>(std::static_pointer_cast<T>(ResolveErased(TypeOf<T>(), id, true).object));
  }

  template <class T>
  std::vector<Ref<T>> ResolveAll() {
    const ScopeGuard entered = Enter();
    return InjectAll<T>().Get();
  }

  // Makes an object that is not bound, with its `Inject` members tied to this container.
  template <class T, class... Args>
  Ref<T> Create(Args&&... args) {
    const ScopeGuard entered = Enter();
    return MakeRef<T>(std::forward<Args>(args)...);
  }

  // Ties the `Inject` members of whatever is constructed to this container, until the guard dies.
  ScopeGuard Enter();
  // The container that was entered last, or else the project's.
  static Container* Ambient();

  // Makes the non-lazy, initialisable and tickable services, then initialises them by ascending order and, within one
  // order, as they were bound. Calling it again starts what was bound since.
  void Start();
  // Disposes of the services in the opposite order, stops their tasks and destroys them. The destructor calls it.
  void Dispose();

  // Makes this container the home of a signal, so that its children's buses share it.
  template <class Signal>
  void DeclareSignal() {
    signals[TypeOf<Signal>()].isDeclared = true;
  }
  bool IsSignalDeclared(TypeId signal) const;

  // The event that carries a signal: in the container that declares it, or else in this one.
  template <class Signal>
  Event<const Signal&>& SignalEvent() {
    std::shared_ptr<void>& event = SignalSlot(TypeOf<Signal>());
    if (!event) event = std::make_shared<Event<const Signal&>>();
    return *static_cast<Event<const Signal&>*>(event.get());
  }

  detail::Resolved ResolveErased(TypeId type, std::string_view id, bool required);
  std::vector<std::shared_ptr<void>> ResolveAllErased(TypeId type);

 private:
  template <class>
  friend class BindingBuilder;

  struct Contract {
    detail::Binding* binding;
    detail::Binding::Cast cast;
  };

  struct SignalChannel {
    std::shared_ptr<void> event;
    bool isDeclared = false;
  };

  template <class T>
  BindingBuilder<T> Add() {
    return BindingBuilder<T>(*this, AddBinding(TypeOf<T>())).template As<T>();
  }

  detail::Binding& AddBinding(TypeId type);
  void AddContract(TypeId type, Contract contract);
  void UnbindErased(TypeId type);
  std::pair<Container*, Contract> FindContract(TypeId type, std::string_view id) const;
  detail::Resolved Serve(Contract contract);
  std::shared_ptr<void> Instantiate(detail::Binding& binding);
  void* ResolveAndKeep(TypeId type, std::string_view id, bool required);
  std::vector<detail::Binding*> InStartOrder() const;
  std::shared_ptr<void>& SignalSlot(TypeId signal);

  Weak<Container> parent;
  std::vector<std::unique_ptr<detail::Binding>> bindings;
  std::unordered_map<TypeId, std::vector<Contract>> contracts;
  // The single instances that this container made, oldest first.
  std::vector<detail::Binding*> made;
  std::vector<std::shared_ptr<void>> keptTransients;
  std::unordered_map<TypeId, SignalChannel> signals;
  bool isDisposing = false;
};

// The options of a binding that was just made. It is always served as its own type.
template <class T>
class BindingBuilder {
 public:
  template <class... Contracts>
  BindingBuilder As() const {
    static_assert((std::is_convertible_v<T*, Contracts*> && ...), "A contract must be a public base of the class");
    (container.AddContract(TypeOf<Contracts>(), {&binding, detail::Binding::CastTo<T, Contracts>()}), ...);
    return *this;
  }

  BindingBuilder WithId(std::string_view id) const { return binding.id = id, *this; }
  // A new object for every request, which whoever asked then owns.
  BindingBuilder Transient() const { return binding.isTransient = true, *this; }
  // Made when the container starts.
  BindingBuilder NonLazy() const { return binding.isNonLazy = true, *this; }
  BindingBuilder Order(int order) const { return binding.order = order, *this; }

 private:
  friend class Container;

  BindingBuilder(Container& container, detail::Binding& binding) : container(container), binding(binding) {}

  Container& container;
  detail::Binding& binding;
};

}  // namespace velmora
