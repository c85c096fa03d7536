#include "core/runtime/runtime.h"

#include <malloc.h>

#include <algorithm>

#include "core/async/frame_loop.h"

namespace velmora {
namespace {

// The live runtimes, the current one last. One that was entered is listed again.
class RuntimeStack {
 public:
  Runtime* Top() {
    const std::scoped_lock lock(mutex);
    return entries.empty() ? nullptr : entries.back();
  }

  void Push(Runtime* runtime) {
    const std::scoped_lock lock(mutex);
    entries.push_back(runtime);
  }

  void RemoveLast(Runtime* runtime) {
    const std::scoped_lock lock(mutex);
    const auto found = std::find(entries.rbegin(), entries.rend(), runtime);
    if (found != entries.rend()) entries.erase(std::next(found).base());
  }

  void RemoveAll(Runtime* runtime) {
    const std::scoped_lock lock(mutex);
    std::erase(entries, runtime);
  }

 private:
  std::mutex mutex;
  std::vector<Runtime*> entries;
};

// By default the allocator hands a freed megabyte straight back to the system. Every save then faults its text's pages
// in anew, which takes several times as long as writing the text.
void KeepFreedMemory() {
  mallopt(M_MMAP_THRESHOLD, 16 << 20);
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
}

RuntimeStack& Stack() {
  static RuntimeStack stack;
  return stack;
}

}  // namespace

void KeepOneAllocatorArena() { mallopt(M_ARENA_MAX, 1); }

Runtime::Runtime() : loop(std::make_unique<FrameLoop>(*this)) {
  KeepFreedMemory();
  Stack().Push(this);
}

Runtime::~Runtime() {
  Stack().Push(this);
  loop->Clear();
  // A state's destructor may ask for another state, so the list stays whole while each one dies.
  while (!states.empty()) {
    const std::shared_ptr<void> last = std::move(states.back().second);
    states.pop_back();
  }
  Stack().RemoveAll(this);
}

Runtime& Runtime::Current() {
  if (Runtime* runtime = Stack().Top()) return *runtime;
  static Runtime fallback;
  return fallback;
}

ScopeGuard Runtime::Enter() {
  Stack().Push(this);
  return ScopeGuard([this] { Stack().RemoveLast(this); });
}

void* Runtime::Find(TypeId type, std::shared_ptr<void> (*make)()) {
  const std::scoped_lock lock(mutex);
  for (const auto& [id, state] : states) {
    if (id == type) return state.get();
  }
  std::shared_ptr<void> made = make();
  return states.emplace_back(type, std::move(made)).second.get();
}

}  // namespace velmora
