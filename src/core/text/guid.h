#pragma once

#include <string>

namespace velmora {

// A random identifier such as "0f8fad5b-d9cb-469f-a165-70867728950e". It never follows the game's seed, so two runs
// with one seed cannot hand out the same one.
std::string NewGuid();

}  // namespace velmora
