/*
 * Resolves a type and an id to an object: the search goes through this container and then its
 * parents, and the container that holds the binding makes the object. Single instances are cached
 * in their binding, while per-request ones are made anew. `Start` builds and initializes the
 * services, and `Dispose`, which the destructor also calls, takes them down in reverse. Code that
 * runs inside `Enter` finds the container through `Ambient`.
 */
#include "core/di/container.h"

#include <algorithm>
#include <stdexcept>

#include "core/async/frame_loop.h"
#include "core/collections/sort.h"
#include "core/text/format.h"

namespace velmora {
namespace {

using detail::Binding;

// Set per thread, so a container entered on one thread is not the ambient one on another.
thread_local Container* entered = nullptr;

// A default `Lifetime` means that nothing is borrowed; otherwise the binding serves only while the
// lender lives.
bool IsAvailable(const Binding& binding) { return binding.borrowed == Lifetime() || binding.borrowed.IsAlive(); }

template <class Role>
Role* InstanceAs(const Binding& binding, Binding::Cast cast) {
  return cast && binding.instance ? static_cast<Role*>(cast(binding.instance.get())) : nullptr;
}

}  // namespace

// Heard with the one that it is a child of, and with nothing else, whatever made it.
Container::Container(Container* parent) : parent(parent) {
  GetLifetime().HearWith(parent ? parent->GetLifetime() : Lifetime());
}

Container::~Container() { Dispose(); }

// What is made meanwhile is heard with the container, whichever component's code asked for it.
ScopeGuard Container::Enter() {
  return ScopeGuard([previous = std::exchange(entered, this),
                     madeHere = std::make_shared<Lifetime::Within>(GetLifetime())] { entered = previous; });
}

Container* Container::Ambient() { return entered ? entered : ProjectServicesLocator::GetContainer(); }

Binding& Container::AddBinding(TypeId type) {
  // Held by pointer because contracts and `made` keep raw `Binding` addresses, which must survive
  // the growth of `bindings`.
  Binding& binding = *bindings.emplace_back(std::make_unique<Binding>());
  binding.type = type;
  return binding;
}

void Container::AddContract(TypeId type, Contract contract) {
  auto& list = contracts[type];
  if (std::ranges::find(list, contract.binding, &Contract::binding) == list.end()) list.push_back(contract);
}

void Container::UnbindErased(TypeId type) {
  for (const Contract& removed : std::exchange(contracts[type], {})) {
    Binding& binding = *removed.binding;
    const auto servesAsAnother = [&](const auto& entry) {
      return entry.first != binding.type && std::ranges::count(entry.second, &binding, &Contract::binding) > 0;
    };
    // Still listed under a further type besides its own, so it stays whole.
    if (std::ranges::any_of(contracts, servesAsAnother)) continue;
    // Makes `Start` pass over a binding that was removed before it started.
    binding.isStarted = true;
    if (binding.make) continue;
    // Letting go of a given instance makes every Inject that cached it resolve again.
    std::erase_if(contracts[binding.type], [&](const Contract& own) { return own.binding == &binding; });
    binding.instance = nullptr;
  }
}

std::pair<Container*, Container::Contract> Container::FindContract(TypeId type, std::string_view id) const {
  if (const auto found = contracts.find(type); found != contracts.end()) {
    // Newest first, so a later binding overrides an earlier one with the same id. One whose lender
    // is gone is passed over, which lets the older one, or the parent's, serve again.
    for (auto contract = found->second.rbegin(); contract != found->second.rend(); ++contract) {
      if (contract->binding->id == id && IsAvailable(*contract->binding))
        return {const_cast<Container*>(this), *contract};
    }
  }
  return parent ? parent->FindContract(type, id) : std::pair<Container*, Contract>();
}

detail::Resolved Container::ResolveErased(TypeId type, std::string_view id, bool required) {
  const auto [home, contract] = FindContract(type, id);
  if (home) return home->Serve(contract);
  if (!required) return {};
  throw std::logic_error(Format("Nothing is bound as {0}{1}{2}", type->name, id.empty() ? "" : " with id ", id));
}

std::vector<std::shared_ptr<void>> Container::ResolveAllErased(TypeId type) {
  std::vector<std::shared_ptr<void>> all;
  for (Container* container = this; container; container = container->Parent()) {
    // Iterates over a copy, since a constructor run by `Serve` may add contracts of this type.
    for (const Contract& contract : std::vector(container->contracts[type])) {
      if (contract.binding->id.empty() && IsAvailable(*contract.binding))
        all.push_back(container->Serve(contract).object);
    }
  }
  return all;
}

void* Container::ResolveAndKeep(TypeId type, std::string_view id, bool required) {
  const detail::Resolved resolved = ResolveErased(type, id, required);
  // The caller gets a bare pointer, so an object that nothing else holds is kept here until
  // `Dispose`; otherwise it would die on return.
  if (resolved.isTransient && resolved.object.use_count() == 1) keptTransients.push_back(resolved.object);
  return resolved.object.get();
}

detail::Resolved Container::Serve(Contract contract) {
  const std::shared_ptr<void> object = Instantiate(*contract.binding);
  // The pointer shares ownership of the whole object but points at what the contract's cast gives.
  return {{object, contract.cast(object.get())}, contract.binding->borrowed, contract.binding->isTransient};
}

std::shared_ptr<void> Container::Instantiate(Binding& binding) {
  if (binding.instance) return binding.instance;
  // When two services need each other's constructors, the second request for the first one arrives
  // here and throws instead of recursing without end.
  if (binding.isBeingMade) {
    throw std::logic_error(Format("{0} is needed by its own constructor; use it later", binding.type->name));
  }
  binding.isBeingMade = true;
  const ScopeGuard finished([&] { binding.isBeingMade = false; });
  // A per-request object belongs to whoever asked for it, and is heard with what that is heard with.
  const ScopeGuard scope =
      binding.isTransient ? ScopeGuard([previous = std::exchange(entered, this)] { entered = previous; }) : Enter();
  std::shared_ptr<void> object = binding.make ? binding.make(*this) : nullptr;
  if (!object) throw std::logic_error(Format("The binding of {0} gave nothing", binding.type->name));
  if (!binding.isTransient) {
    binding.instance = object;
    // Recorded once construction ends, so what a constructor resolved from here stands earlier in
    // the list and is released later.
    made.push_back(&binding);
  }
  return object;
}

std::vector<Binding*> Container::InStartOrder() const {
  std::vector<Binding*> ordered;
  for (const auto& binding : bindings) {
    if (binding->make && !binding->isTransient) ordered.push_back(binding.get());
  }
  SortBy(ordered, &Binding::order);
  return ordered;
}

void Container::Start() {
  std::vector<Binding*> starting = InStartOrder();
  std::erase_if(starting, [](Binding* binding) {
    // The flag is set on lazy bindings too, so a second `Start` considers only those bound since.
    return std::exchange(binding->isStarted, true) ||
           !(binding->isNonLazy || binding->toInitializable || binding->toTickable);
  });
  // All of them are built before the first `Initialize`, which therefore finds the others in
  // place.
  for (Binding* binding : starting) Instantiate(*binding);
  for (const Binding* binding : starting) {
    if (auto* service = InstanceAs<IInitializable>(*binding, binding->toInitializable)) {
      // What a service makes as it starts is its own.
      const auto* tracked = InstanceAs<Tracked>(*binding, binding->toTracked);
      const Lifetime::Within madeHere(tracked ? tracked->GetLifetime() : GetLifetime());
      RunGuarded([service] { service->Initialize(); });
    }
    if (auto* service = InstanceAs<ITickable>(*binding, binding->toTickable)) {
      FrameLoop::Current().Subscribe(FrameStage::Update, *this, [service] { service->Tick(); });
    }
  }
}

void Container::Dispose() {
  if (std::exchange(isDisposing, true)) return;
  // Services run `Dispose` in reverse start order, while contracts still resolve and before any
  // cached instance is released.
  const std::vector<Binding*> ordered = InStartOrder();
  for (auto binding = ordered.rbegin(); binding != ordered.rend(); ++binding) {
    if (auto* service = InstanceAs<IDisposable>(**binding, (*binding)->toDisposable)) {
      RunGuarded([service] { service->Dispose(); });
    }
  }
  for (const Binding* binding : std::vector(made)) {
    if (const auto* service = InstanceAs<Tracked>(*binding, binding->toTracked)) service->StopTasks();
  }
  if (ProjectServicesLocator::GetContainer() == this) ProjectServicesLocator::ClearCache();
  std::exchange(keptTransients, {}).clear();

  // From here on, a destructor can no longer resolve anything from this container itself.
  contracts.clear();
  // Last made goes first, and its slot is emptied before the object is let go.
  for (; !made.empty(); made.pop_back()) std::exchange(made.back()->instance, nullptr).reset();
  Expire();
  std::exchange(bindings, {}).clear();
  signals.clear();
}

bool Container::IsSignalDeclared(TypeId signal) const {
  const auto found = signals.find(signal);
  return (found != signals.end() && found->second.isDeclared) || (parent && parent->IsSignalDeclared(signal));
}

std::shared_ptr<void>& Container::SignalSlot(TypeId signal) {
  SignalChannel& channel = signals[signal];
  // A child without its own declaration shares the channel of the nearest ancestor that declares
  // the signal; if none does, the slot is local.
  const bool isInherited = !channel.isDeclared && parent && parent->IsSignalDeclared(signal);
  return isInherited ? parent->SignalSlot(signal) : channel.event;
}

}  // namespace velmora
