#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace velmora {

// For a value outside its enumeration that reached the end of a switch.
template <typename Enum>
[[noreturn]] void ThrowUnhandledValue(const std::string& parameter, Enum value) {
  throw std::out_of_range(parameter + " is out of range: " + std::to_string(static_cast<int32_t>(value)));
}

}  // namespace velmora
