#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "core/ownership/scope_guard.h"
#include "core/runtime/type_id.h"

namespace velmora {

class FrameLoop;

// Has every thread of the process take its memory from one arena of the allocator, where each thread that asks has one
// of its own by default: what a thread frees goes back to the arena that it came from, for that arena alone to take
// again, so that the memory that the game's helpers free, as they make pictures and read scenes and sprites on other
// cores, stays kept in their arenas beside what the game's own core takes anew. Only before the process's first
// thread: the allocator reads it once, as a thread first asks.
void KeepOneAllocatorArena();

// Everything of one running game that code reaches without injection: the frame loop, the located services, the
// random source, the time zone, the logger's state. An application or a test fixture declares one before its
// container; the newest is current, and nothing is left of it when it dies.
class Runtime {
 public:
  Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  // Where none was declared, one that lasts as long as the process.
  static Runtime& Current();

  // Makes this one current until the guard dies: how a test acts on one of two devices. Stepping a loop does it too.
  ScopeGuard Enter();

  FrameLoop& Loop() { return *loop; }

  // The current runtime's one `T`, made on first use. It takes the place of a mutable static variable.
  template <class T>
  static T& State() {
    return *static_cast<T*>(
        Current().Find(TypeOf<T>(), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
  }

 private:
  void* Find(TypeId type, std::shared_ptr<void> (*make)());

  std::recursive_mutex mutex;
  std::vector<std::pair<TypeId, std::shared_ptr<void>>> states;
  std::unique_ptr<FrameLoop> loop;
};

}  // namespace velmora
