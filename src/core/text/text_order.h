#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

// The order in which a reader expects names in a list, whatever their language: letters before their case and
// accents, so that "apple", "Äpfel" and "Banana" stand in that order, where comparing bytes puts "Banana" first and
// "Äpfel" last. Texts are UTF-8. Negative when `a` comes first, 0 when the two read the same, positive otherwise.
int32_t CompareForReading(std::string_view a, std::string_view b);

inline bool ReadsBefore(std::string_view a, std::string_view b) { return CompareForReading(a, b) < 0; }

}  // namespace velmora
