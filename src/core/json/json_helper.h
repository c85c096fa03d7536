#pragma once

#include <string_view>
#include <vector>

#include "core/json/archive.h"
#include "core/json/list_keys.h"

namespace velmora::JsonHelper {

// A reply that holds its list under one of several keys.
template <class T>
struct GenericJsonWrapper {
  std::vector<T> items;

  void Fields(Archive& a) {
    for (const char* key : {ListKeys::ITEMS, ListKeys::CHARACTERS, ListKeys::EVENTS, ListKeys::VERSION_REWARDS,
                            ListKeys::REWARDS, ListKeys::SALES}) {
      if (a.IsReading() && !a.Has(key)) continue;
      a(key, items);
      if (a.IsWriting() || !items.empty()) return;
    }
  }
};

// The list of a remote function's reply; empty when it has none. A bare array needs only `velmora::FromJson`.
template <class T>
Expected<std::vector<T>> FromJson(std::string_view json) {
  auto wrapper = velmora::FromJson<GenericJsonWrapper<T>>(json);
  if (!wrapper) return Unexpected{wrapper.Error()};
  return std::move(wrapper->items);
}

}  // namespace velmora::JsonHelper
