/*
 * Resolves injected members on first use and caches the address. A link records the ambient
 * container when it is constructed, and `Get` asks that one, or the project's once it is gone.
 */
#include "core/di/inject.h"

#include "core/di/container.h"
#include "core/di/project_services_locator.h"

namespace velmora::detail {

ContainerLink::ContainerLink() : container(Container::Ambient()) {}

Container* ContainerLink::Find() const { return container ? container.Get() : ProjectServicesLocator::GetContainer(); }

ScopeGuard ContainerLink::Enter() const { return Find() ? Find()->Enter() : ScopeGuard(); }

std::vector<std::shared_ptr<void>> ContainerLink::ResolveAll(TypeId type) const {
  return (Find() ? *Find() : ProjectServicesLocator::RequireContainer()).ResolveAllErased(type);
}

void* Injection::Get(TypeId type, bool required) const {
  // `alive` alone can't show that a borrowed object died, because its shared pointer has a deleter
  // that does nothing.
  if (!alive.expired() && (borrowed == Lifetime() || borrowed.IsAlive())) return object;
  Container* container = link.Find();
  if (!container && !required) return nullptr;
  if (!container) container = &ProjectServicesLocator::RequireContainer();
  const Resolved resolved = container->ResolveErased(type, id, required);
  object = resolved.object.get();
  alive = resolved.object;
  borrowed = resolved.borrowed;
  // Only a per-request object is owned here, so shared services that refer to each other don't
  // keep each other alive.
  owned = resolved.isTransient ? resolved.object : nullptr;
  return object;
}

void Injection::Set(std::shared_ptr<void> replacement) {
  object = replacement.get();
  alive = replacement;
  borrowed = {};
  owned = std::move(replacement);
}

}  // namespace velmora::detail
