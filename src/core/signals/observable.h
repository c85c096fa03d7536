#pragma once

#include <utility>

#include "core/ownership/event.h"

namespace velmora {

// One watched value.
template <class T>
class Observable {
 public:
  struct ValueChanged {
    T oldValue;
    T newValue;
  };

  const T& Value() const { return value; }

  // Handlers run on every set, equal or not, and before the value is stored.
  void SetValue(T newValue) {
    onValueChanged(ValueChanged{value, newValue});
    value = std::move(newValue);
  }

  Event<const ValueChanged&> onValueChanged;

 private:
  T value{};
};

}  // namespace velmora
