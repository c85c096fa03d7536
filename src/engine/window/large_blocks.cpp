/*
 * Serves SDL's memory calls, mapping blocks of LARGE bytes or more on their own and leaving the
 * rest to malloc. A table of mapped blocks, guarded by one mutex, tells Free and Reallocate which
 * kind they were given.
 */
#include "engine/window/large_blocks.h"

#include <SDL_stdinc.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace velmora::engine {
namespace {

std::mutex& Lock() {
  static std::mutex mutex;
  return mutex;
}

// Each mapped block and its length.
std::unordered_map<void*, size_t>& Mapped() {
  // Never deleted, so that blocks freed while statics are being destroyed can still be looked up.
  static auto* blocks = new std::unordered_map<void*, size_t>;
  return *blocks;
}

// Mapped blocks start on a page; the allocator's seldom do, so only those need looking up.
bool MayBeMapped(const void* block) { return (reinterpret_cast<uintptr_t>(block) & 4095) == 0; }

size_t MappedLength(void* block) {
  if (!MayBeMapped(block)) return 0;
  const std::scoped_lock lock(Lock());
  const auto found = Mapped().find(block);
  return found == Mapped().end() ? 0 : found->second;
}

// Zeroed, as fresh pages are.
void* Map(size_t size) {
  void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) return nullptr;
  const std::scoped_lock lock(Lock());
  Mapped()[block] = size;
  return block;
}

}  // namespace

void LargeBlocks::Install() {
  static const bool installed = [] {
    return SDL_SetMemoryFunctions(&LargeBlocks::Allocate, &LargeBlocks::AllocateZeroed, &LargeBlocks::Reallocate,
                                  &LargeBlocks::Free) == 0;
  }();
  (void)installed;
}

void* LargeBlocks::Allocate(size_t size) { return size >= LARGE ? Map(size) : std::malloc(size); }

void* LargeBlocks::AllocateZeroed(size_t count, size_t size) {
  // Guards the product below from wrapping round to a small size.
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  return count * size >= LARGE ? Map(count * size) : std::calloc(count, size);
}

void* LargeBlocks::Reallocate(void* block, size_t size) {
  if (!block) return Allocate(size);
  const size_t length = MappedLength(block);
  // Only a small block that stays small is left to realloc; a change that involves a mapping, even
  // from one to another, goes by copy.
  if (length == 0 && size < LARGE) return std::realloc(block, size);
  // At least one byte, since malloc may answer a size of 0 with null, which would pass for a
  // failure.
  void* moved = Allocate(std::max<size_t>(size, 1));
  // The old block is untouched and still the caller's, as with realloc.
  if (!moved) return nullptr;
  std::memcpy(moved, block, std::min(size, length != 0 ? length : malloc_usable_size(block)));
  Free(block);
  return moved;
}

void LargeBlocks::Free(void* block) {
  if (!block) return;
  if (MayBeMapped(block)) {
    size_t length = 0;
    {
      const std::scoped_lock lock(Lock());
      const auto found = Mapped().find(block);
      if (found != Mapped().end()) {
        length = found->second;
        // Erased before the unmapping: once unmapped, the address may be given to another thread's
        // Map, whose new entry a later erase would remove.
        Mapped().erase(found);
      }
    }
    if (length != 0) {
      munmap(block, length);
      return;
    }
  }
  std::free(block);
}

size_t LargeBlocks::MappedCount() {
  const std::scoped_lock lock(Lock());
  return Mapped().size();
}

}  // namespace velmora::engine
