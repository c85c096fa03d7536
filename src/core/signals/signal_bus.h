#pragma once

#include <string_view>

#include "core/di/container.h"

namespace velmora {

// Carries signals, which are plain structs, by their type. Delivery is immediate and follows the rules of `Event`. A
// signal that nobody hears is dropped quietly; one that no container declares stays within this bus's container.
//
//     signalBus->Subscribe<StageCompletedSignal>(this, &QuestLog::OnStageCompleted);
//     signalBus->Fire(StageCompletedSignal{stageId});
class ISignalBus {
 public:
  virtual ~ISignalBus() = default;

  // `handler` is a method of `owner` or a lambda, and takes the signal or nothing. It ends with its owner.
  template <class Signal, class Owner, class Handler>
  void Subscribe(Owner* owner, Handler handler) {
    container->SignalEvent<Signal>().Add(owner, std::move(handler));
  }

  // The same, for as long as `lifetime` lasts: `handler` may be a method of `target`.
  template <class Signal, class Target, class Handler>
  void SubscribeFor(const Lifetime& lifetime, Target* target, Handler handler) {
    container->SignalEvent<Signal>().AddFor(lifetime, target, std::move(handler));
  }

  template <class Signal>
  void Fire(const Signal& signal = Signal()) {
    if (container) container->SignalEvent<Signal>()(signal);
  }

  template <class Signal, class Owner, class Method>
  bool TryUnsubscribe(const Owner* owner, Method method) {
    return container && container->SignalEvent<Signal>().Remove(owner, method);
  }

  // Leaves a breadcrumb when the method was not subscribed.
  template <class Signal, class Owner, class Method>
  void SafeUnsubscribe(const Owner* owner, Method method) {
    if (!TryUnsubscribe<Signal>(owner, method)) UnsubscribeError(TypeOf<Signal>()->name);
  }

  // Ends all of `owner`'s subscriptions to the signal, lambdas included.
  template <class Signal, class Owner>
  void UnsubscribeAll(const Owner* owner) {
    if (container) container->SignalEvent<Signal>().RemoveAll(owner);
  }

  template <class Signal>
  bool IsSignalDeclared() const {
    return container && container->IsSignalDeclared(TypeOf<Signal>());
  }

 protected:
  explicit ISignalBus(Container& container) : container(&container) {}

 private:
  static void UnsubscribeError(std::string_view typeName);

  Weak<Container> container;
};

class IProjectContextSignalBus : public ISignalBus {
 protected:
  using ISignalBus::ISignalBus;
};

class ISceneContextSignalBus : public ISignalBus {
 protected:
  using ISignalBus::ISignalBus;
};

// Bound by `InstallCore`.
class ProjectContextSignalBus : public IProjectContextSignalBus {
 public:
  explicit ProjectContextSignalBus(Container& container) : IProjectContextSignalBus(container) {}
};

// A scene binds it with `container.Bind<SceneContextSignalBus>().As<ISceneContextSignalBus>()`.
class SceneContextSignalBus : public ISceneContextSignalBus {
 public:
  explicit SceneContextSignalBus(Container& container) : ISceneContextSignalBus(container) {}
};

}  // namespace velmora
