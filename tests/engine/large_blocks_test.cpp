#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/window/large_blocks.h"

namespace velmora::engine {
namespace {

bool Holds(const void* block, size_t size, unsigned char value) {
  const auto* bytes = static_cast<const unsigned char*>(block);
  for (size_t i = 0; i < size; ++i) {
    if (bytes[i] != value) return false;
  }
  return true;
}

// Large blocks are mapped on their own and handed back when freed; small ones, and those taken from the allocator
// before, are the allocator's; a block keeps what it holds as it grows past the line or shrinks below it.
TEST(LargeBlocks, MapsLargeBlocksOnTheirOwnAndKeepsWhatEachHoldsAcrossTheLine) {
  const size_t before = LargeBlocks::MappedCount();
  void* large = LargeBlocks::Allocate(LargeBlocks::LARGE + 123);
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(LargeBlocks::MappedCount(), before + 1);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(large) % 4096, 0u);
  void* zeroed = LargeBlocks::AllocateZeroed(3, LargeBlocks::LARGE);
  ASSERT_NE(zeroed, nullptr);
  EXPECT_TRUE(Holds(zeroed, 3 * LargeBlocks::LARGE, 0));
  EXPECT_EQ(LargeBlocks::AllocateZeroed(SIZE_MAX / 2, 4), nullptr) << "a size that overflows";

  void* small = LargeBlocks::Allocate(1000);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(LargeBlocks::MappedCount(), before + 2);
  std::memset(small, 7, 1000);
  void* grown = LargeBlocks::Reallocate(small, 2 * LargeBlocks::LARGE);
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(LargeBlocks::MappedCount(), before + 3);
  EXPECT_TRUE(Holds(grown, 1000, 7));
  std::memset(grown, 9, 2 * LargeBlocks::LARGE);
  void* shrunk = LargeBlocks::Reallocate(grown, 500);
  ASSERT_NE(shrunk, nullptr);
  EXPECT_EQ(LargeBlocks::MappedCount(), before + 2);
  EXPECT_TRUE(Holds(shrunk, 500, 9));

  // Taken from the allocator itself, even one that starts on a page.
  void* foreign = std::aligned_alloc(4096, 8192);
  ASSERT_NE(foreign, nullptr);
  LargeBlocks::Free(foreign);
  LargeBlocks::Free(nullptr);

  for (void* block : {large, zeroed, shrunk}) LargeBlocks::Free(block);
  EXPECT_EQ(LargeBlocks::MappedCount(), before);
}

}  // namespace
}  // namespace velmora::engine
