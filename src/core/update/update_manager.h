/*
 * Subscribes to one frame stage and calls one method on each registered object, holding the
 * objects weakly. While a pass runs, a flag sends registrations and removals to side lists, which
 * are merged when it ends, so the main list does not change under the loop.
 */
#pragma once

#include <vector>

#include "core/async/frame_loop.h"
#include "core/collections/list_functions.h"
#include "core/ownership/scope_guard.h"
#include "core/ownership/weak.h"

namespace velmora {

class IManagedUpdatable {
 public:
  virtual ~IManagedUpdatable() = default;
  virtual void OnManagedUpdate() = 0;
};

class IManagedLateUpdatable {
 public:
  virtual ~IManagedLateUpdatable() = default;
  virtual void OnManagedLateUpdate() = 0;
};

// Ticks registered objects once a frame, in the order of registration. Changes asked for during a pass take effect
// after it. The objects must also be `Tracked`: one that dies drops out.
template <class T>
class IUpdateManager {
 public:
  virtual ~IUpdateManager() = default;
  virtual void Register(T* updatable) = 0;
  virtual void Unregister(T* updatable) = 0;
};

// The stage and the method are template arguments, so one body serves both the update and the late
// update.
template <class T, FrameStage STAGE, void (T::*TICK)()>
class BaseUpdateManager : public IUpdateManager<T>, public Tracked {
 public:
  BaseUpdateManager() {
    FrameLoop::Current().Subscribe(STAGE, *this, [this] { InternalUpdate(); });
  }

  void Register(T* updatable) override {
    (isUpdating ? deferredRegistrationRequests : updatables).emplace_back(updatable);
  }

  // An object that is unregistered during a pass before its turn is still ticked in that pass.
  void Unregister(T* updatable) override {
    if (isUpdating) {
      deferredUnregistrationRequests.emplace_back(updatable);
    } else {
      RemoveFirst(updatables, updatable);
    }
  }

 private:
  void InternalUpdate() {
    isUpdating = true;
    // A guard, so that the flag is cleared and the requests are applied even if a tick throws.
    const ScopeGuard finish([this] { ApplyDeferredRequests(); });
    for (const Weak<T>& updatable : updatables) {
      // An earlier tick in this pass may have destroyed the object, so each is checked just before
      // its call.
      if (updatable) (updatable.Get()->*TICK)();
    }
  }

  void ApplyDeferredRequests() {
    isUpdating = false;
    // Additions go before removals, so an object registered and then unregistered within one pass
    // does not stay.
    AddRange(updatables, std::exchange(deferredRegistrationRequests, {}));
    for (const Weak<T>& leaving : std::exchange(deferredUnregistrationRequests, {})) RemoveFirst(updatables, leaving);
    // Entries whose objects have died are dropped here, once no loop is walking the list.
    std::erase(updatables, nullptr);
  }

  std::vector<Weak<T>> updatables;
  std::vector<Weak<T>> deferredRegistrationRequests;
  std::vector<Weak<T>> deferredUnregistrationRequests;
  bool isUpdating = false;
};

using UpdateManager = BaseUpdateManager<IManagedUpdatable, FrameStage::Update, &IManagedUpdatable::OnManagedUpdate>;
using LateUpdateManager =
    BaseUpdateManager<IManagedLateUpdatable, FrameStage::LateUpdate, &IManagedLateUpdatable::OnManagedLateUpdate>;

}  // namespace velmora
