#pragma once

#include <string>
#include <typeinfo>

namespace velmora {

// A class's own name, without its namespaces, for messages to developers. Never for what is saved or sent.
std::string ClassName(const std::type_info& type);

}  // namespace velmora
