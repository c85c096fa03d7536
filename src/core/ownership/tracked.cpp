#include "core/ownership/tracked.h"

#include <stdexcept>
#include <string>

namespace velmora {

std::shared_ptr<void> Lifetime::Share() const { return IsAlive() ? state->self.lock() : nullptr; }

void Lifetime::Attach(Dependent* dependent) const { state->dependents.push_back(dependent); }

void Lifetime::Detach(Dependent* dependent) const { std::erase(state->dependents, dependent); }

Tracked::~Tracked() {
  if (lifetime.state) Expire();
}

const Lifetime& Tracked::GetLifetime() const {
  if (!lifetime.state) lifetime.state = std::make_shared<Lifetime::State>();
  return lifetime;
}

void Tracked::StopTasks() const {
  const auto state = lifetime.state;
  while (state && !state->dependents.empty()) {
    Lifetime::Dependent* dependent = state->dependents.back();
    state->dependents.pop_back();
    dependent->OnOwnerStopped();
  }
}

void Tracked::SetSharedOwner(std::weak_ptr<void> self) const { GetLifetime().state->self = std::move(self); }

void Tracked::Expire() {
  GetLifetime().state->alive = false;
  StopTasks();
}

const Lifetime& LifetimeScope::GetLifetime() {
  if (!current) current = std::make_unique<Tracked>();
  return current->GetLifetime();
}

void detail::ThrowNotTracked() { throw std::logic_error("The object's class must derive publicly from Tracked"); }

void detail::ThrowEmptyPointer(const char* kind) { throw std::logic_error(std::string("Used an empty ") + kind); }

}  // namespace velmora
