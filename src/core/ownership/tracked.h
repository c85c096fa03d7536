#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace velmora {

// Tells whether one `Tracked` object is still there. A default one belongs to nothing and is not alive.
class Lifetime {
 public:
  // Work that ends with the object: in practice, a waiting task.
  class Dependent {
   public:
    virtual void OnOwnerStopped() = 0;

   protected:
    ~Dependent() = default;
  };

  bool IsAlive() const { return state && state->alive; }
  // Whether what is subscribed for it is called now: not while it, or the lifetime it is heard with, is muted. A
  // muted lifetime lives on and is heard again as it is unmuted.
  bool IsHeard() const { return !state || (!state->muted && (!state->heardWith || !state->heardWith->muted)); }
  void SetMuted(bool muted) const { state->muted = muted; }
  // Heard only while `other` is heard too: a scope that follows another.
  void HearWith(const Lifetime& other) const { state->heardWith = other.state; }
  bool operator==(const Lifetime&) const = default;

  // Shares ownership of the object. Empty unless it is alive and was made by `MakeRef`.
  std::shared_ptr<void> Share() const;
  void Attach(Dependent* dependent) const;
  void Detach(Dependent* dependent) const;

 private:
  friend class Tracked;

  struct State {
    bool alive = true;
    bool muted = false;
    std::weak_ptr<void> self;
    std::vector<Dependent*> dependents;
    std::shared_ptr<const State> heardWith;
  };

  std::shared_ptr<State> state;
};

// Base of whatever is a `Weak`'s target, owns subscriptions or has member coroutines. A copy is a new object: nothing
// that follows the original follows it.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) noexcept {}
  Tracked& operator=(const Tracked&) noexcept { return *this; }
  virtual ~Tracked();

  const Lifetime& GetLifetime() const;

  // Destroys the frames of this object's waiting tasks. `Ref` and the container do so before the destructor runs;
  // an object owned in another way calls it in its destructor if its tasks' scope guards touch its members.
  void StopTasks() const;

  // Called by `MakeRef`.
  void SetSharedOwner(std::weak_ptr<void> self) const;

 protected:
  // Ends the object's life ahead of its destructor: weak pointers read empty, subscriptions and tasks end.
  void Expire();

 private:
  mutable Lifetime lifetime;
};

// A lifetime that ends on request, and begins anew with the next thing tied to it. It ends with its holder too.
class LifetimeScope {
 public:
  const Lifetime& GetLifetime();
  // The lifetime that is running, or none, without beginning one.
  Lifetime Current() const { return current ? current->GetLifetime() : Lifetime(); }
  // Whatever is tied to the lifetime ends now: its subscriptions are not called again and its tasks stop.
  void End() { current.reset(); }

 private:
  std::unique_ptr<Tracked> current;
};

namespace detail {
[[noreturn]] void ThrowNotTracked();
[[noreturn]] void ThrowEmptyPointer(const char* kind);
}  // namespace detail

// The lifetime of a tracked object, which may be seen through an interface that is not itself tracked.
template <class T>
const Lifetime& LifetimeOf(const T& object) {
  if constexpr (std::is_convertible_v<const T*, const Tracked*>) {
    return static_cast<const Tracked&>(object).GetLifetime();
  } else {
    static_assert(std::is_polymorphic_v<T>, "This class must derive publicly from Tracked");
    const auto* tracked = dynamic_cast<const Tracked*>(&object);
    if (!tracked) detail::ThrowNotTracked();
    return tracked->GetLifetime();
  }
}

}  // namespace velmora
