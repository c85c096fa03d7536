/*
 * Links lifetimes into chains, so that muting one silences what was made under it, and stops an
 * object's tasks when it dies. Thread-local pointers carry the current maker: constructors of
 * tracked objects read them in `HearWithMaker`, and `Making` puts them back. The state is shared,
 * so a handle can outlive its object and still read it as dead.
 */
#include "core/ownership/tracked.h"

#include <stdexcept>
#include <string>

namespace velmora {

thread_local const Lifetime* Lifetime::ambient = nullptr;
thread_local detail::Making* detail::Making::current = nullptr;

void Lifetime::HearWith(const Lifetime& other) const {
  // If this state is already on the chain above `other`, linking would close a loop and `IsHeard`
  // might never finish.
  for (const State* each = other.state.get(); each; each = each->heardWith.get()) {
    if (each == state.get()) return;
  }
  state->heardWith = other.state;
}

std::shared_ptr<void> Lifetime::Share() const { return IsAlive() ? state->self.lock() : nullptr; }

void Lifetime::Attach(Dependent* dependent) const { state->dependents.push_back(dependent); }

void Lifetime::Detach(Dependent* dependent) const { std::erase(state->dependents, dependent); }

void Tracked::HearWithMaker() noexcept {
  const Lifetime* maker = Lifetime::ambient;
  detail::Making* making = detail::Making::current;
  // Only the first object constructed claims the `Making`; its members find `claimed` set and just
  // link to the ambient lifetime.
  const bool isMade = making && !making->done && !std::exchange(making->claimed, true);
  if (maker && maker->state) GetLifetime().state->heardWith = maker->state;
  // What the object holds and makes as it is constructed is heard with it.
  if (isMade) Lifetime::ambient = &GetLifetime();
}

void detail::Making::Done() noexcept {
  if (std::exchange(done, true)) return;
  Lifetime::ambient = previous;
  current = outer;
}

Tracked::~Tracked() {
  if (lifetime.state) Expire();
}

const Lifetime& Tracked::GetLifetime() const {
  if (!lifetime.state) lifetime.state = std::make_shared<Lifetime::State>();
  return lifetime;
}

void Tracked::StopTasks() const {
  // Holds the state itself, as a stopped task may let go of this object. Each entry is popped
  // before its call, so the list may change meanwhile.
  const auto state = lifetime.state;
  while (state && !state->dependents.empty()) {
    Lifetime::Dependent* dependent = state->dependents.back();
    state->dependents.pop_back();
    dependent->OnOwnerStopped();
  }
}

void Tracked::SetSharedOwner(std::weak_ptr<void> self) const { GetLifetime().state->self = std::move(self); }

void Tracked::Expire() {
  // Cleared before the tasks stop, so that code run by their ending already finds weak pointers
  // empty.
  GetLifetime().state->alive = false;
  StopTasks();
}

const Lifetime& LifetimeScope::GetLifetime() {
  if (!current) {
    if (holder == Lifetime()) {
      current = std::make_unique<Tracked>();
    } else {
      const Lifetime::Within within(holder);
      current = std::make_unique<Tracked>();
    }
  }
  return current->GetLifetime();
}

void detail::ThrowNotTracked() { throw std::logic_error("The object's class must derive publicly from Tracked"); }

void detail::ThrowEmptyPointer(const char* kind) { throw std::logic_error(std::string("Used an empty ") + kind); }

}  // namespace velmora
