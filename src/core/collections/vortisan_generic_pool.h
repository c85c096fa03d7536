#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/ownership/scope_guard.h"

namespace velmora {

// Lends out objects that are costly to make. `T` is a handle, such as a `Ref`.
template <class T>
class VortisanGenericPool {
 public:
  using Action = std::function<void(const T&)>;

  // `poolSize` objects are made up front, unless `lazyInit` is set, and no more than that are kept free. `despawning`
  // resets an object that comes back; `destroying` disposes of one that no longer fits.
  VortisanGenericPool(int32_t poolSize, std::function<T()> createObject, Action despawning,
                      std::function<bool(const T&)> isValid, bool lazyInit = false, Action destroying = nullptr)
      : poolSize(poolSize),
        createObject(std::move(createObject)),
        despawning(std::move(despawning)),
        destroying(std::move(destroying)),
        isValid(std::move(isValid)) {
    while (!lazyInit && HasRoom()) pool.push_back(this->createObject());
  }

  T Spawn() {
    while (!pool.empty() && !isValid(pool.back())) pool.pop_back();
    if (pool.empty()) return usedObjects.emplace_back(createObject());
    usedObjects.push_back(std::move(pool.back()));
    pool.pop_back();
    return usedObjects.back();
  }

  // The object comes back when the guard dies, which must be before the pool does.
  ScopeGuard SpawnScoped(T& spawned) {
    spawned = Spawn();
    return ScopeGuard([this, spawned] { Despawn(spawned); });
  }

  // False for an object that is not on loan.
  bool Despawn(T poolObject) {
    if (std::erase(usedObjects, poolObject) == 0) return false;
    GiveBack(poolObject);
    return true;
  }

  void DespawnAll() {
    for (const T& object : std::exchange(usedObjects, {})) GiveBack(object);
  }

 private:
  bool HasRoom() const { return std::cmp_less(pool.size(), poolSize); }

  void GiveBack(const T& object) {
    if (!isValid(object)) return;
    despawning(object);
    if (HasRoom()) {
      pool.push_back(object);
    } else if (destroying) {
      destroying(object);
    }
  }

  std::vector<T> pool;
  std::vector<T> usedObjects;
  int32_t poolSize;
  std::function<T()> createObject;
  Action despawning;
  Action destroying;
  std::function<bool(const T&)> isValid;
};

}  // namespace velmora
