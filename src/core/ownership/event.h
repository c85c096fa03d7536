#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/ownership/tracked.h"

namespace velmora {

// The subscriber list behind every `Event`. A copy starts with no subscribers, and assignment keeps the target's.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) {}
  EventBase(EventBase&&) = default;
  EventBase& operator=(const EventBase&) { return *this; }
  ~EventBase() { Clear(); }

  // Ends every subscription of `owner`, lambdas included.
  template <class Owner>
  void RemoveAll(const Owner* owner) {
    Unsubscribe(LifetimeOf(*owner), nullptr);
  }
  void Clear();
  bool HasHandlers() const;

 protected:
  // The bytes of a pointer to a method; all zero for a lambda.
  using MethodKey = std::array<char, 2 * sizeof(void*)>;
  using Handler = std::function<void(void* arguments)>;

  template <class Method>
  static MethodKey KeyOf(Method method) {
    static_assert(sizeof(Method) <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(Method));
    return key;
  }

  void Subscribe(Lifetime owner, MethodKey method, Handler handler);
  bool Unsubscribe(const Lifetime& owner, const MethodKey* method);
  void Dispatch(void* arguments) const;

 private:
  struct Subscription;

  std::vector<std::shared_ptr<Subscription>> subscriptions;
};

// Calls its handlers in the order they were added. A subscription ends by itself with its owner, and is passed over
// while its owner's lifetime is muted (`Lifetime::SetMuted`).
//
// A handler may do anything during a dispatch. One that is added then waits for the next; one that is removed is not
// called any more; destroying the event ends the dispatch. A handler takes all of the arguments or none.
template <class... Args>
class Event : public EventBase {
 public:
  // Subscribes a method, or a lambda that lasts as long as `owner`. A method that is already subscribed stays as it
  // is.
  template <class Owner, class Callable>
  void Add(Owner* owner, Callable callable) {
    AddFor(LifetimeOf(*owner), owner, std::move(callable));
  }

  // Subscribes a method of `target`, or a lambda, for as long as `lifetime` lasts. A method that is already subscribed
  // for that lifetime stays as it is.
  template <class Target, class Callable>
  void AddFor(const Lifetime& lifetime, Target* target, Callable callable) {
    if constexpr (std::is_member_function_pointer_v<Callable>) {
      Subscribe(lifetime, KeyOf(callable), Adapt(callable, target));
    } else {
      Subscribe(lifetime, {}, Adapt(std::move(callable)));
    }
  }

  // Subscribes a lambda for as long as the event lasts.
  template <class Callable>
  void Add(Callable callable) {
    Subscribe({}, {}, Adapt(std::move(callable)));
  }

  // Returns whether the method was subscribed.
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  bool Remove(const Owner* owner, Method method) {
    const MethodKey key = KeyOf(method);
    return Unsubscribe(LifetimeOf(*owner), &key);
  }

  void operator()(Args... args) const {
    std::tuple<Args&...> arguments(args...);
    Dispatch(&arguments);
  }

 private:
  template <class Callable, class... Owner>
  static Handler Adapt(Callable callable, Owner*... owner) {
    return [callable = std::move(callable), owner...]([[maybe_unused]] void* arguments) mutable {
      if constexpr (std::is_invocable_v<Callable&, Owner*..., Args&...>) {
        std::apply([&](Args&... args) { (void)std::invoke(callable, owner..., args...); },
                   *static_cast<std::tuple<Args&...>*>(arguments));
      } else {
        static_assert(std::is_invocable_v<Callable&, Owner*...>, "A handler takes the event's arguments, or none");
        (void)std::invoke(callable, owner...);
      }
    };
  }
};

}  // namespace velmora
