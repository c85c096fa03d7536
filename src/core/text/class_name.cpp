/*
 * Demangles a type's name through the C++ ABI and keeps what follows the last colon.
 */
#include "core/text/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace velmora {

std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  // Demangling gives null on failure; the mangled name then stands in.
  const std::string name = demangled ? demangled.get() : type.name();
  return name.substr(name.rfind(':') + 1);
}

}  // namespace velmora
