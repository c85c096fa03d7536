/*
 * Sorts positions, not items, by merging runs of doubling width back and forth between two
 * buffers.
 */
#include "core/collections/sort.h"

#include <numeric>

namespace velmora::detail {

std::vector<size_t> SortedOrder(size_t count, const std::function<bool(size_t, size_t)>& less) {
  std::vector<size_t> order(count);
  std::vector<size_t> merged(count);
  std::iota(order.begin(), order.end(), 0);
  for (size_t width = 1; width < count; width *= 2) {
    for (size_t begin = 0; begin < count; begin += 2 * width) {
      // Clamped for a short tail: 3 items at width 2 give the runs [0, 2) and [2, 3).
      const size_t middle = std::min(begin + width, count);
      const size_t end = std::min(middle + width, count);
      for (size_t left = begin, right = middle, out = begin; out < end; ++out) {
        // The right run wins only when strictly less, so ties keep their order.
        const bool takeRight = left == middle || (right < end && less(order[right], order[left]));
        merged[out] = order[takeRight ? right++ : left++];
      }
    }
    order.swap(merged);
  }
  return order;
}

}  // namespace velmora::detail
