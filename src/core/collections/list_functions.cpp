/*
 * Holds the list helpers that need no template: the index error report, scaling to a sum of 1 and
 * a range test.
 */
#include "core/collections/list_functions.h"

#include <stdexcept>
#include <string>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"

namespace velmora {

void detail::ReportIndexOutOfBounds(TypeId element, int64_t index, std::string_view message) {
  const std::string_view name = element == TypeOf<int32_t>()       ? "Int32"
                                : element == TypeOf<std::string>() ? "String"
                                                                   : element->name;
  VortisanLogger::LogReportedError(message.empty() ? Format("TryGetIndex<{0}> out of bounds for index {1}", name, index)
                                                   : message);
}

std::vector<float> ListExtensionMethods::Normalize(std::vector<float> list) {
  // `{1, 3}` sums to 4 and becomes `{0.25, 0.75}`; an empty list sums to 0 and takes the reported
  // path.
  const float sum = Sum(list);
  if (sum == 0) {
    VortisanLogger::LogReportedError("Trying to normalize a list with a sum of 0");
    return list;
  }
  for (float& number : list) number /= sum;
  return list;
}

bool GeneralExtensionMethods::IsInRange(int32_t num, int32_t min, int32_t count) {
  // Widened to 64 bits so the sum cannot overflow before the check. A `count` of 0 puts `last` one
  // below `min`, so no number matches.
  const int64_t last = int64_t{min} + count - 1;
  if (count < 0 || last > INT32_MAX) throw std::out_of_range("count");
  return min <= num && num <= last;
}

}  // namespace velmora
