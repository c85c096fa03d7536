#pragma once

#include <string>

#include "core/async/task.h"
#include "core/ownership/event.h"
#include "engine/scene/scene_object.h"
#include "engine/templates/template.h"

namespace velmora::engine {

class Assets;
class Audio;
class Input;

class Component;

// Subscribes a component for as long as one of its scopes lasts (see `Component::UntilDisabled`). A handler is a method
// of the component's class, or a lambda.
class ComponentSubscriptions {
 public:
  ComponentSubscriptions(Component& self, LifetimeScope& scope) : self(self), scope(scope) {}

  template <class... Args, class Handler>
  void Add(Event<Args...>& event, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      event.AddFor(scope.GetLifetime(), Target<Handler>(), handler);
    } else {
      event.AddFor(scope.GetLifetime(), &self, std::move(handler));
    }
  }

  // A signal of a bus (`ISignalBus`), as `bus.Subscribe<Signal>` does.
  template <class Signal, class Bus, class Handler>
  void Subscribe(Bus& bus, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      bus.template SubscribeFor<Signal>(scope.GetLifetime(), Target<Handler>(), handler);
    } else {
      bus.template SubscribeFor<Signal>(scope.GetLifetime(), &self, std::move(handler));
    }
  }

  // For whatever else subscribes for a lifetime.
  const Lifetime& GetLifetime() { return scope.GetLifetime(); }

 private:
  template <class Method>
  struct ClassOf;
  template <class Type, class Class>
  struct ClassOf<Type Class::*> {
    using type = Class;
  };

  template <class Method>
  auto* Target() const {
    using Class = typename ClassOf<Method>::type;
    static_assert(std::is_base_of_v<Component, Class>, "The handler is a method of the component's own class");
    return &static_cast<Class&>(self);
  }

  Component& self;
  LifetimeScope& scope;
};

// Subscriptions that a component ends itself, held as one of its members: those of a component that follows one target
// at a time and aims at another as it is set up again (a cell shown another reward, a row another quest), or that
// listens only for a while. `End()` drops what was added; what is left ends by itself as the component is disabled or
// destroyed, as `until` says, at the same moment as what `UntilDisabled()` or `UntilDestroyed()` holds.
//
//     Subscriptions heardOfQuest{*this, Subscriptions::Until::Destroyed};
//     heardOfQuest.End();
//     heardOfQuest.Add(quest->onProgressUpdated, &SideQuestListItem::OnProgressUpdated);
class Subscriptions final : Lifetime::Dependent {
 public:
  enum class Until : uint8_t { Disabled, Destroyed };

  Subscriptions(Component& self, Until until) : self(self), until(until) {}
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions() { End(); }

  template <class... Args, class Handler>
  void Add(Event<Args...>& event, Handler handler) {
    Scoped().Add(event, std::move(handler));
  }
  template <class Signal, class Bus, class Handler>
  void Subscribe(Bus& bus, Handler handler) {
    Scoped().template Subscribe<Signal>(bus, std::move(handler));
  }
  // For whatever else subscribes for a lifetime.
  const Lifetime& GetLifetime() {
    Follow();
    return scope.GetLifetime();
  }

  void End();

 private:
  ComponentSubscriptions Scoped() {
    Follow();
    return {self, scope};
  }
  // Ends with the component's own scope, which stops its dependents as it ends.
  void Follow();
  void OnOwnerStopped() override;

  Component& self;
  Until until;
  LifetimeScope scope;
  Lifetime followed;
};

// A piece of behaviour on a scene object. Its moments, in order: Bind, OnInjected, OnCreated, OnEnabled, OnStarted,
// the updates, OnDisabled, OnDestroyed. All but the first two wait until the object is active.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;

  // Lists the fields and handlers that templates can set. It may be called again at any time, so it does nothing else.
  virtual void Bind(Binder& /*b*/) {}

  // Not yet there in a constructor.
  SceneObject& Object() const;
  Scene& GetScene() const { return Object().GetScene(); }
  Engine& GetEngine() const { return Object().GetEngine(); }
  void SetActive(bool value) { Object().SetActive(value); }
  bool IsActive() const { return Object().IsActive(); }
  bool IsActiveSelf() const { return Object().IsActiveSelf(); }
  template <class T>
  Weak<T> Get() const {
    return Object().Get<T>();
  }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const { return running; }
  // Destroys this component and leaves its object.
  void Remove();

  // Ties a task to this component: it stops when the object is deactivated, or on StopAllRoutines.
  Task<> StartRoutine(Task<> task);
  void StopAllRoutines() { routines.StopTasks(); }
  // A routine that calls `action` after that much game time.
  Task<> After(float seconds, std::function<void()> action);

 protected:
  // The whole template is bound and the scene's services are there; the object may be inactive.
  virtual void OnInjected() {}
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}

  // The one way for a component to hold its subscriptions: they end by themselves at its own moment, before any other
  // component of its tree runs on. Those made through `UntilDisabled()` end as it is disabled, and so are made in
  // OnEnabled; those made through `UntilDestroyed()` end as it is destroyed, and so are made in OnCreated or OnStarted.
  //
  //     UntilDisabled().Add(viewModel->OnRefreshList, &AttackTabView::OnRefreshList);
  //     UntilDisabled().Subscribe<TreasuryTickSignal>(*signalBus, &ForgeManager::OnTreasuryTick);
  ComponentSubscriptions UntilDisabled() { return {*this, whileEnabled}; }
  ComponentSubscriptions UntilDestroyed() { return {*this, whileCreated}; }

  // Makes the template's objects under `parent` and gives the root, or the first T in them (it throws without one).
  template <class T = SceneObject>
  Weak<T> Instantiate(const TemplateRef& prefab, ObjectRef parent) const {
    return Pick<T>(InstantiateObject(prefab, *parent));
  }
  template <class T = SceneObject>
  Weak<T> Instantiate(const std::string& address, ObjectRef parent) const {
    return Pick<T>(InstantiateObject(address, *parent));
  }
  // An active copy of an object as its template wrote it, whatever has been changed since.
  template <class T = SceneObject>
  Weak<T> Clone(ObjectRef original, ObjectRef parent) const {
    return Pick<T>(CloneObject(*original, *parent));
  }

  Assets& GetAssets() const;
  Input& GetInput() const;
  Audio& GetAudio() const;
  float DeltaTime() const;
  float UnscaledDeltaTime() const;

 private:
  friend class ComponentLoop;
  friend class Dismantling;
  friend class Instantiation;
  friend class SceneObject;
  friend class Subscriptions;

  // Private so that an override cannot call them: reaching one tells the loop to stop calling it.
  virtual void FixedUpdate() { idleStages |= FIXED_UPDATE; }
  virtual void Update() { idleStages |= UPDATE; }
  virtual void LateUpdate() { idleStages |= LATE_UPDATE; }

  enum Stage : uint8_t { FIXED_UPDATE = 1, UPDATE = 2, LATE_UPDATE = 4 };

  template <class T>
  static Weak<T> Pick(SceneObject& made) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return &made;
    } else {
      const auto found = made.GetInChildren<T>();
      if (!found && !made.IsDestroyed()) ThrowMissingComponent(made);
      return found;
    }
  }
  [[noreturn]] static void ThrowMissingComponent(const SceneObject& made);
  SceneObject& InstantiateObject(const TemplateRef& prefab, SceneObject& parent) const;
  SceneObject& InstantiateObject(const std::string& address, SceneObject& parent) const;
  SceneObject& CloneObject(const SceneObject& original, SceneObject& parent) const;

  void NotifyInjected();
  void CreateIfActive();
  void RefreshEnabled();
  void NotifyDestroyed();
  void Call(void (Component::*moment)());
  using Tracked::Expire;

  SceneObject* object = nullptr;
  Tracked routines;
  LifetimeScope whileEnabled;
  LifetimeScope whileCreated;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool started = false;
  bool destroyed = false;
  uint8_t idleStages = 0;
  uint8_t listedStages = 0;
};

inline void Subscriptions::Follow() {
  const Lifetime& own = (until == Until::Disabled ? self.whileEnabled : self.whileCreated).GetLifetime();
  if (followed == own) return;
  End();
  followed = own;
  followed.Attach(this);
  scope.GetLifetime().HearWith(followed);
}

inline void Subscriptions::End() {
  if (followed != Lifetime()) followed.Detach(this);
  followed = {};
  scope.End();
}

inline void Subscriptions::OnOwnerStopped() {
  followed = {};
  scope.End();
}

}  // namespace velmora::engine
