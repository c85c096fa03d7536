#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora {

class Tracked;

namespace detail {
struct Making;
}  // namespace detail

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

  // What is made on this thread while one lives is heard with `owner` (see `Tracked`): the component whose moment,
  // handler or task runs, the container that makes what it serves.
  class [[nodiscard]] Within {
   public:
    explicit Within(const Lifetime& owner) : previous(std::exchange(ambient, &owner)) {}
    Within(const Within&) = delete;
    Within& operator=(const Within&) = delete;
    ~Within() { ambient = previous; }

   private:
    const Lifetime* previous;
  };

  bool IsAlive() const { return state && state->alive; }
  // Whether what is subscribed for it is called now and its tasks go on: not while it, or any lifetime that it is
  // heard with, is muted. A muted lifetime lives on and is heard again as it is unmuted.
  bool IsHeard() const {
    for (const State* each = state.get(); each; each = each->heardWith.get()) {
      if (each->muted || (each->mutedWith && each->mutedWith->muted)) return false;
    }
    return true;
  }
  void SetMuted(bool muted) const { state->muted = muted; }
  // Muted, as well, whenever `group` itself is, whatever either is heard with: a component with the scene that holds
  // it, so that muting the scene once mutes all of its components and what is heard with them. Replaces the last.
  void MuteWith(const Lifetime& group) const { state->mutedWith = group.state; }
  // Heard only while `other` is heard too: a scope that follows another. One that `other` is itself heard with is left
  // as it is.
  void HearWith(const Lifetime& other) const;
  bool operator==(const Lifetime&) const = default;

  // Shares ownership of the object. Empty unless it is alive and was made by `MakeRef`.
  std::shared_ptr<void> Share() const;
  void Attach(Dependent* dependent) const;
  void Detach(Dependent* dependent) const;

 private:
  friend class Tracked;
  friend class LifetimeScope;
  friend struct detail::Making;

  // What is made now is heard with this; none outside the scopes above.
  static thread_local const Lifetime* ambient;

  struct State {
    bool alive = true;
    bool muted = false;
    std::weak_ptr<void> self;
    std::vector<Dependent*> dependents;
    std::shared_ptr<const State> heardWith;
    std::shared_ptr<const State> mutedWith;
  };

  std::shared_ptr<State> state;
};

// Base of whatever is a `Weak`'s target, owns subscriptions or has member coroutines. A copy is a new object: nothing
// that follows the original follows it.
//
// What an object makes to do its work for it, or holds as its members, is heard only while it is heard: an object
// made while a component's moment, handler or task runs, or while another that `MakeRef` makes is constructed (its
// members, and what its constructor makes), is heard with that one; one that a container makes, a component of a
// template among them, with the container. So a scene let go of over frames (`Lifetime::SetMuted`) mutes its view
// models, its helpers' subscriptions and their tasks with its components.
class Tracked {
 public:
  Tracked() noexcept { HearWithMaker(); }
  Tracked(const Tracked&) noexcept { HearWithMaker(); }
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
  friend struct detail::Making;

  void HearWithMaker() noexcept;

  mutable Lifetime lifetime;
};

// A lifetime that ends on request, and begins anew with the next thing tied to it. It ends with its holder too, and
// each one that it begins is heard with whatever its holder is heard with (see `Tracked`).
class LifetimeScope {
 public:
  LifetimeScope() : holder(Lifetime::ambient ? *Lifetime::ambient : Lifetime()) {}
  LifetimeScope(const LifetimeScope&) = delete;
  LifetimeScope& operator=(const LifetimeScope&) = delete;

  const Lifetime& GetLifetime();
  // The lifetime that is running, or none, without beginning one.
  Lifetime Current() const { return current ? current->GetLifetime() : Lifetime(); }
  // Whatever is tied to the lifetime ends now: its subscriptions are not called again and its tasks stop.
  void End() { current.reset(); }

 private:
  Lifetime holder;
  std::unique_ptr<Tracked> current;
};

namespace detail {

// While `MakeRef` constructs a tracked object: the first `Tracked` constructed is the object's own, and whatever is
// constructed after it until the object is whole (its members, what its constructor makes) is heard with it.
struct Making {
  Making() noexcept : outer(std::exchange(current, this)), previous(Lifetime::ambient) {}
  Making(const Making&) = delete;
  Making& operator=(const Making&) = delete;
  ~Making() { Done(); }
  void Done() noexcept;

  static thread_local Making* current;

  Making* outer;
  const Lifetime* previous;
  bool claimed = false;
  bool done = false;
};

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
