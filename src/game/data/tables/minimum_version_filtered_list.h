#pragma once

#include <concepts>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

// A record that builds older than its minimum version must not show.
template <typename T>
concept IVersionable = requires(const T& record) {
  { record.MinimumAppVersion() } -> std::convertible_to<std::string_view>;
};

// True for an empty minimum. Throws for a text that is no version number.
bool IsSupportedByRunningVersion(std::string_view minimumAppVersion);

template <IVersionable T>
std::vector<Ref<T>> FilterOutByMinimumVersion(const std::vector<Ref<T>>& records) {
  std::vector<Ref<T>> kept;
  for (const Ref<T>& record : records) {
    if (IsSupportedByRunningVersion(record->MinimumAppVersion())) kept.push_back(record);
  }
  return kept;
}

// Filters the first list it is given and answers with that result ever after.
template <typename T>
class MinimumVersionFilteredList {
 public:
  const std::vector<Ref<T>>& Filter(const std::vector<Ref<T>>& fullList) const {
    if (!filtered) filtered = FilterOutByMinimumVersion(fullList);
    return *filtered;
  }

 private:
  mutable std::optional<std::vector<Ref<T>>> filtered;
};

}  // namespace velmora
